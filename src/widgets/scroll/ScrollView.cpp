/*
 * Moves content by drags, by the momentum they leave, and by a spring that closes gaps at the
 * ends. DragScrollView forwards touches in the order Press, BeginDrag, Drag, EndDrag, and keeps
 * hold of the view that took the drag. Press measures the content and Drag builds momentum, which
 * OnLateFrame turns into a glide once the finger is up. Drags, glides and instant corrections go
 * through MoveBy, while slower corrections are left to SpringPanel.
 */
#include "widgets/scroll/ScrollView.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "widgets/Geometry.h"
#include "widgets/scroll/Spring.h"
#include "widgets/scroll/SpringPanel.h"

namespace widgets {

using namespace engine;

namespace {

/// The share of a drag that goes into the momentum, for each unit of `momentumAmount`.
constexpr float kMomentumGain = 0.0067F;
constexpr float kGlideDamping = 9;
constexpr float kSlowestGlide = 0.05F;
constexpr float kSpringBackStrength = 13;

/// Beyond its ends the content follows the finger only by this share.
constexpr float kOverpull = 0.4F;
constexpr float kLeastGap = 0.5F;

/// The drag that one notch of the mouse wheel stands for.
constexpr float kWheelNotch = 120;

} // namespace

ENGINE_COMPONENT(ScrollView);
ENGINE_COMPONENT(DragScrollView);

const Rect& ScrollView::ContentBounds() {
    if (!m_Bounds) {
        RecalculateBounds();
    }
    return *m_Bounds;
}

void ScrollView::RecalculateBounds() {
    m_Bounds = WidgetBounds(*sceneObject(), *sceneObject());
}

void ScrollView::ResetPosition() {
    SpringPanel::Stop(sceneObject());
    currentMomentum = Vec3(0);
    RecalculateBounds();
    MoveBy(Vec2(View().x - m_Bounds->x, View().Max().y - m_Bounds->Max().y) * Axes());
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 correction = Correction();
    if (glm::length(correction) < kLeastGap) {
        return;
    }
    currentMomentum = Vec3(0);
    if (instant) {
        MoveBy(correction);
    } else {
        SpringPanel::Begin(sceneObject(), transform()->LocalPosition() + Vec3(correction, 0),
                           kSpringBackStrength);
    }
}

void ScrollView::UpdateScrollBar() {
    if (!m_Thumb) {
        return;
    }
    const auto bar = m_Thumb->Require<Widget>("..");
    const Rect track = bar->LocalRect();
    const Rect content = ContentBounds();
    const float hidden = content.height - View().height;
    bar->SetAlpha(hidden > kLeastGap ? 1 : 0);
    if (hidden > kLeastGap) {
        // The share is 0 at the top and 1 at the bottom. With content 500 high, a view of 200 and
        // 150 hidden above, it is 150 / 300 = 0.5; on a track of 200 the thumb is then 80 high and
        // its top lies 60 below the track's.
        const float scrolled = Clamp01((content.Max().y - View().Max().y) / hidden);
        m_Thumb->SetHeight(track.height * View().height / content.height);
        // Reads the height set just above, so the two steps must keep this order.
        const float top = track.Max().y - (track.height - m_Thumb->Height()) * scrolled;
        m_Thumb->transform()->SetLocalPosition({track.Center().x, top - m_Thumb->LocalRect().Max().y, 0});
    }
}

bool ScrollView::ShouldMove() {
    const Vec2 excess = (ContentBounds().Size() - View().Size()) * Axes();
    return !m_StaysIfItFits || excess.x > kLeastGap || excess.y > kLeastGap;
}

void ScrollView::Press() {
    currentMomentum = Vec3(0);
    RecalculateBounds();
}

void ScrollView::BeginDrag() {
    SpringPanel::Stop(sceneObject());
    m_Dragging = true;
}

void ScrollView::Drag(Vec2 delta) {
    // The gap is tested before the move, so the drag that first crosses an end counts in full.
    // After that, a drag of 10 moves the content by 4.
    const Vec2 move = delta * Axes() * (glm::length(Correction()) > kLeastGap ? kOverpull : 1);
    // With the default amount of 35, a move of 10 adds about 2.3 units per sixtieth of a second.
    currentMomentum += Vec3(move * kMomentumGain * momentumAmount, 0);
    MoveBy(move);
}

void ScrollView::EndDrag() {
    // Clearing the flag first means handlers already see the drag as over, and a second call does
    // nothing.
    if (!std::exchange(m_Dragging, false)) {
        return;
    }
    onDragFinished();
    // A handler may have started its own spring, for example through CenterOnChild; correcting now
    // would replace its target.
    if (!SpringPanel::IsRunning(sceneObject())) {
        RestrictWithinBounds(false);
    }
}

void ScrollView::Wheel(Vec2 notches) {
    // A turn towards the player, or to the right, brings the end into view. A list that only moves sideways
    // takes the one for the other.
    const Vec2 towardsEnd =
        CanMoveVertically() ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
    if (onWheel.HasHandlers()) {
        const int steps = static_cast<int>(CanMoveVertically() ? towardsEnd.y : towardsEnd.x);
        if (steps != 0) {
            onWheel(steps);
        }
        return;
    }
    SpringPanel::Stop(sceneObject());
    Press();
    // The content moves opposite to the way it is read: one notch down gives y = 120, or 48 when
    // it is already beyond an end.
    Drag(Vec2(-towardsEnd.x, towardsEnd.y) * kWheelNotch);
    currentMomentum = Vec3(0);
    RestrictWithinBounds(false);
}

void ScrollView::Describe(Fields& fields) {
    fields.Choice("movement", movement,
                  {{"Horizontal", Movement::Horizontal},
                   {"Vertical", Movement::Vertical},
                   {"Unrestricted", Movement::Unrestricted}});
    fields("momentum", momentumAmount);
    fields("staysIfItFits", m_StaysIfItFits);
    fields("thumb", m_Thumb);
}

void ScrollView::OnDeactivated() {
    m_Dragging = false;
    currentMomentum = Vec3(0);
}

void ScrollView::OnLateFrame() {
    if (glm::length(currentMomentum) < kSlowestGlide) {
        currentMomentum = Vec3(0);
    } else {
        // The momentum also fades under a resting finger, so that letting go then throws nothing.
        const Vec3 glide = SpringDampen(currentMomentum, kGlideDamping, Time::RealDelta());
        if (!m_Dragging) {
            MoveBy(glide);
            // Once a gap opens this clears the momentum, so the next frame skips this branch and
            // leaves the new spring undisturbed.
            RestrictWithinBounds(false);
        }
    }
    UpdateScrollBar();
}

Rect ScrollView::View() const {
    const Ref<Panel> panel = ClipPanel();
    const Rect region = panel->ClipRegion();
    return Rect::FromCorners(region.Min() + panel->ClipSoftness(), region.Max() - panel->ClipSoftness());
}

Vec2 ScrollView::Correction() {
    const Rect view = View();
    const Rect& content = ContentBounds();
    const Vec2 toMin = view.Min() - content.Min();
    const Vec2 toMax = view.Max() - content.Max();
    // For x, a gap of 20 on the right gives min(120, max(0, 20)) = 20, and content that covers the
    // view gives 0. Content narrower than the view has its left edge aligned, since toMin.x is
    // then the smaller. For y the roles swap, which favours the top.
    return Vec2(std::min(toMin.x, std::max(0.0F, toMax.x)), std::max(toMax.y, std::min(0.0F, toMin.y))) *
           Axes();
}

void ScrollView::MoveBy(Vec2 move) {
    ClipPanel()->ScrollTo(transform()->LocalPosition() + Vec3(move, 0));
}

void DragScrollView::Describe(Fields& fields) {
    fields("view", scrollView);
}

// A recycled item may be hidden under the finger; its view must not stay stuck in the drag.
void DragScrollView::OnDeactivated() {
    OnDragEnd();
}

void DragScrollView::OnPress(bool pressed) {
    // A second finger must not clear the momentum of a drag in progress.
    if (const auto view = Target(); view && pressed && !view->IsDragging()) {
        view->Press();
    }
}

void DragScrollView::OnDragStart() {
    if (TakesDrags() && !Target()->IsDragging()) {
        // Remembered because Target may give another view before the drag ends.
        m_Dragged = Target();
        m_Dragged->BeginDrag();
    }
}

void DragScrollView::OnDrag(Vec2 delta) {
    if (m_Dragged) {
        m_Dragged->Drag(delta);
    }
}

void DragScrollView::OnDragEnd() {
    // Emptying the field first makes a repeated end do nothing, such as a touch release after
    // deactivation.
    if (const auto view = std::exchange(m_Dragged, nullptr);
        view && view->sceneObject()->IsActiveInHierarchy()) {
        view->EndDrag();
    }
}

void DragScrollView::OnWheel(Vec2 notches) {
    if (TakesDrags() && !Target()->IsDragging()) {
        Target()->Wheel(notches);
    }
}

bool DragScrollView::TakesDrags() const {
    const auto view = Target();
    return view && view->IsActiveAndEnabled() && view->ShouldMove();
}

Ref<ScrollView> DragScrollView::Target() const {
    return scrollView ? scrollView : sceneObject()->FindComponentInParent<ScrollView>();
}

} // namespace widgets
