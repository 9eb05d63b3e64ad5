/*
 * Places an object against a rectangle, the screen's or a target widget's, by bringing that
 * rectangle into the parent's space and setting the local position from it. Activation and the
 * layout phase both compare the fresh rectangle with the one last applied, and a difference leads
 * to a new placement, which then passes down to the anchors on direct children. Changed fields
 * have no effect until the next placement, so code that sets them calls Apply, as FillScreen does.
 */
#include "widgets/Anchor.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "widgets/Geometry.h"
#include "widgets/UIRoot.h"
#include "widgets/Widget.h"

namespace widgets {

using namespace engine;

namespace {

/// Rounding in the transforms must not count as a change.
constexpr float kLeastChange = 0.05F;

bool Same(const Rect& a, const Rect& b) {
    return glm::distance(a.Min(), b.Min()) < kLeastChange && glm::distance(a.Max(), b.Max()) < kLeastChange;
}

} // namespace

ENGINE_COMPONENT(Anchor);

void Anchor::FillScreen(const Ref<SceneObject>& object) {
    const auto anchor = object->FindOrAddComponent<Anchor>();
    anchor->target = nullptr;
    anchor->stretch = Stretch::Both;
    anchor->Apply();
}

std::optional<Rect> Anchor::TargetRect() const {
    const Rect world = target ? target->WorldRect() : UIRoot::ScreenRect();
    const Ref<SceneObject> parent = transform()->Parent();
    if (!parent) {
        return world;
    }
    // The target's own rectangle is already in the wanted space here, so the trip through the
    // world is spared and a parent scaled to zero does no harm.
    if (target && target->sceneObject() == parent) {
        return target->LocalRect();
    }
    const Vec3 scale = parent->Scale();
    return scale.x * scale.y != 0 ? std::optional(ToLocal(world, *parent)) : std::nullopt;
}

void Anchor::Apply() {
    // A failed lookup leaves this empty, so Follow applies the anchor afresh once the parent has a
    // scale again.
    m_Applied = TargetRect();
    if (!m_Applied) {
        return;
    }
    Vec2 position = m_Applied->Min() + m_Applied->Size() * side;
    if (const auto widget = FindComponent<Widget>(); widget && stretch != Stretch::None) {
        // Width gives (true, false), Height (false, true) and Both sets the two; mix then takes
        // the stretched value on the axes that are true.
        const glm::bvec2 axes(stretch != Stretch::Height, stretch != Stretch::Width);
        const Vec2 size = glm::mix(widget->Size(), m_Applied->Size() - 2.0F * margin, axes);
        widget->SetSize(size);
        // On an axis from 0 to 200, a margin of 10 gives a size of 180, and a pivot of 0.5 puts
        // the position at 10 + 90 = 100.
        position = glm::mix(position, m_Applied->Min() + margin + size * widget->PivotPoint(), axes);
    }
    transform()->SetLocalPosition({position + offset, transform()->LocalPosition().z});

    // What hangs on this object must not lag a frame behind it.
    for (const auto& child : sceneObject()->Children()) {
        if (const auto inner = child->FindComponent<Anchor>(); inner && inner->IsEnabled()) {
            inner->Follow();
        }
    }
}

void Anchor::Follow() {
    const std::optional<Rect> rect = TargetRect();
    if (rect && (!m_Applied || !Same(*rect, *m_Applied))) {
        Apply();
    }
}

void Anchor::Describe(Fields& fields) {
    fields("to", target);
    fields.Custom("side", side, Pivot::Parse);
    fields("offset", offset);
    fields.Choice("stretch", stretch,
                  {{"Width", Stretch::Width}, {"Height", Stretch::Height}, {"Both", Stretch::Both}});
    fields("margin", margin);
}

void Anchor::OnActivated() {
    Follow();
    // Joined once and never left, so that showing and hiding the object costs no allocation.
    if (!m_IsInLayout) {
        Phases().layout.Add(this, &Anchor::FollowWhileActive);
        m_IsInLayout = true;
    }
}

void Anchor::FollowWhileActive() {
    // The layout phase keeps calling while the object is hidden, so the check has to be made here.
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

} // namespace widgets
