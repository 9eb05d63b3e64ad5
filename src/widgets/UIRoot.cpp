/*
 * Connects the outline of widgets and hit boxes with the camera, the painter and the touch router.
 * The outline's order from back to front serves drawing, the search for hit boxes and the list of
 * visible widgets, so the three agree on what is on top. OnCreated finds the camera, fits it and
 * subscribes to resizing and to the input phase, where touches are routed before the wheel.
 * OnActivated makes this the current root. Pixels and world units are converted through
 * PixelsPerUnit and ScreenRect.
 */
#include "widgets/UIRoot.h"

#include <ranges>

#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "widgets/Geometry.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/input/HitBox.h"
#include "widgets/scroll/ScrollView.h"

namespace widgets {

using namespace engine;

namespace {

struct ActiveRoot {
    Ref<UIRoot> root;
};

/// A hit box takes touches while its own widget is clear, as a mask must, but not inside a faded group.
bool TakesTouches(const Outline::Entry& entry) {
    if (entry.hitBox == nullptr) {
        return false;
    }
    // Entries for widgets on the hit box's own object are passed over, so their alpha does not
    // count. The next entry above decides; if there is none, the touch is taken.
    const Outline::Entry* group = entry.above;
    while (group != nullptr && group->widget != nullptr &&
           group->widget->sceneObject() == entry.hitBox->sceneObject()) {
        group = group->above;
    }
    return group == nullptr || group->alpha > kFaintestAlpha;
}

void Describe(const Outline::Entry& entry, VisibleWidget& visible) {
    if (const auto* label = dynamic_cast<const Label*>(entry.widget)) {
        visible.text = label->Settings().marks ? StripMarks(label->Text()) : label->Text();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(entry.widget)) {
        visible.sprite = sprite->SpriteName();
    }
    // An object can have more than one entry, so a true from an earlier one is kept.
    visible.clickable = visible.clickable || entry.hitBox != nullptr;
}

} // namespace

ENGINE_COMPONENT(UIRoot);

Ref<UIRoot> UIRoot::Current() {
    const Ref<UIRoot>& root = PerRun<ActiveRoot>().root;
    // A root that was deactivated stays stored, so it is sorted out here.
    return root && root->IsActiveAndEnabled() ? root : nullptr;
}

Ref<Camera> UIRoot::CurrentCamera() {
    const Ref<UIRoot> root = Current();
    return root ? root->m_Camera : nullptr;
}

float UIRoot::PixelsPerUnit() {
    const Vec2 scale = Vec2(Screen::Size()) / kDesignSize;
    // The smaller scale lets both sides fit: a screen of 2560 x 1080 gives min(1.33, 1) = 1.
    return std::min(scale.x, scale.y);
}

Rect UIRoot::ScreenRect() {
    // The same screen spans (-1280, -540) to (1280, 540), wider than the design area.
    const Vec2 half = Vec2(Screen::Size()) / PixelsPerUnit() / 2.0F;
    return Rect::FromCorners(-half, half);
}

std::vector<Ref<HitBox>> UIRoot::HitBoxesAt(Vec2 pixel) {
    const Vec2 point = ScreenToWorld(pixel);
    std::vector<Ref<HitBox>> hits;
    // Reversed, so that the first hit is the topmost; TopHitBoxAt relies on this.
    for (const Outline::Entry* entry : m_Outline.BackToFront(*sceneObject()) | std::views::reverse) {
        if (TakesTouches(*entry) && (!entry->clip || entry->clip->area.Contains(point)) &&
            entry->hitBox->Contains(point)) {
            hits.emplace_back(entry->hitBox);
        }
    }
    return hits;
}

Ref<HitBox> UIRoot::TopHitBoxAt(Vec2 pixel) {
    const std::vector<Ref<HitBox>> hits = HitBoxesAt(pixel);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<VisibleWidget> UIRoot::VisibleWidgets() {
    std::vector<VisibleWidget> all;
    for (const Outline::Entry* entry : m_Outline.BackToFront(*sceneObject())) {
        const bool isWidget = entry->widget != nullptr;
        // An entry with a widget is judged by its alpha, even if it has a hit box too; a bare hit
        // box must take touches.
        if (isWidget ? entry->alpha <= kFaintestAlpha : !TakesTouches(*entry)) {
            continue;
        }
        Rect rect =
            Intersection(isWidget ? entry->widget->WorldRect() : entry->hitBox->WorldRect(), ScreenRect());
        rect = entry->clip ? Intersection(rect, entry->clip->area) : rect;
        if (rect.width * rect.height <= 0) {
            continue;
        }
        const Ref<SceneObject> object =
            isWidget ? entry->widget->sceneObject() : entry->hitBox->sceneObject();
        // Consecutive entries of one object share an item, and the rectangle of the later one
        // replaces that of the earlier.
        if (all.empty() || all.back().object != object) {
            all.push_back({object});
        }
        all.back().rect = Rect::FromCorners(WorldToScreen(rect.Min()), WorldToScreen(rect.Max()));
        widgets::Describe(*entry, all.back());
    }
    return all;
}

void UIRoot::Collect(std::vector<DrawItem>& items) {
    m_Painter.Collect(m_Outline.BackToFront(*sceneObject()), items);
}

void UIRoot::OnCreated() {
    m_Camera = sceneObject()->FindComponentInChildren<Camera>();
    FitCamera();
    Screen::Resized().Add(this, &UIRoot::FitCamera);
    Phases().input.Add(this, &UIRoot::RouteTouches);
}

void UIRoot::OnActivated() {
    Renderer::OnActivated();
    // The root activated last becomes the current one.
    PerRun<ActiveRoot>().root = this;
}

void UIRoot::FitCamera() {
    if (m_Camera) {
        // The camera's size is half the height it shows: 540 for a height of 1080.
        m_Camera->orthographicSize = ScreenRect().height / 2;
    }
}

void UIRoot::RouteTouches() {
    m_Router.Route(*this);
    RouteWheel();
}

// The wheel goes where a drag from the pointer would; nowhere else does it mean anything.
void UIRoot::RouteWheel() {
    const Vec2 notches = Input::WheelNotches();
    if (notches == Vec2(0)) {
        return;
    }
    // Only the topmost box is asked, so one without a DragScrollView keeps the wheel from a scroll
    // view beneath it.
    if (const Ref<HitBox> hit = TopHitBoxAt(Input::WheelPosition())) {
        if (const auto forwarder = hit->sceneObject()->FindComponent<DragScrollView>();
            forwarder && forwarder->IsActiveAndEnabled()) {
            forwarder->OnWheel(notches);
        }
    }
}

} // namespace widgets
