/*
 * Scrolls until a chosen child sits in the middle of the clip region. Recenter picks the nearest
 * active child and passes it to CenterOn, which only starts a spring on the view's object; the
 * motion follows in later frames.
 */
#include "widgets/scroll/CenterOnChild.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "widgets/scroll/ScrollView.h"
#include "widgets/scroll/SpringPanel.h"

namespace widgets {

using namespace engine;

namespace {

/// From the middle of the view, along the axes it moves on.
Vec2 OffCenter(const ScrollView& view, const SceneObject& child) {
    const Vec2 position = view.transform()->InverseTransformPoint(child.Position());
    // The flags count as 0 or 1, so distance along a locked axis is ignored.
    return (position - view.ClipPanel()->ClipRegion().Center()) *
           Vec2(view.CanMoveHorizontally(), view.CanMoveVertically());
}

} // namespace

ENGINE_COMPONENT(CenterOnChild);

void CenterOnChild::Recenter() {
    const auto view = sceneObject()->FindComponentInParent<ScrollView>();
    std::vector<Ref<SceneObject>> children = sceneObject()->ChildList();
    std::erase_if(children, [](const Ref<SceneObject>& child) { return !child || !child->IsActive(); });
    if (view && !children.empty()) {
        CenterOn(std::ranges::min(children, {}, [&](const Ref<SceneObject>& child) {
            return glm::length(OffCenter(*view, *child));
        }));
    }
}

void CenterOnChild::CenterOn(const Ref<SceneObject>& child) {
    const auto view = sceneObject()->FindComponentInParent<ScrollView>();
    // A leftover glide would push against the spring.
    view->currentMomentum = Vec3(0);
    // The content moves against the offset: a child 30 to the right of the middle puts the target
    // x 30 lower.
    SpringPanel::Begin(view->sceneObject(),
                       view->transform()->LocalPosition() - Vec3(OffCenter(*view, *child), 0), m_Strength);
    onCenter(child);
}

void CenterOnChild::Describe(Fields& fields) {
    fields("strength", m_Strength);
}

} // namespace widgets
