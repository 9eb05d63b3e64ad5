#include "ui/core/scroll/SSpringPosition.h"
#include "ui/core/scroll/SUIWrapContent.h"
#include "widgets/UIRoot.h"
#include "widgets/scroll/Spring.h"
#include "widgets/scroll/SpringPanel.h"

#include <charconv>

namespace Game {
namespace {

constexpr float kSpringStrength = 10;

/// How far a flick would glide, and the share of that which counts when the item to centre is picked.
constexpr float kGlideStrength = 9;
constexpr float kGlideSeconds = 2;
constexpr float kGlideShare = 0.05F;

} // namespace

void SUIWrapContent::SpringList(int index) {
    if (!HasEntry(index) || !mPanel || !mPanleLocalPosition) {
        return;
    }
    const Vec3 target =
        *mPanleLocalPosition - Axis() * (ItemLength() * static_cast<float>(index) + CenteringShift());
    SpringPanel::Begin(mPanel->sceneObject(), target, kSpringStrength)
        ->onFinished.Add(this, &SUIWrapContent::ReCenter);
}

void SUIWrapContent::OnPressUp() {
    if (autoCenter) {
        ReCenter();
    }
}

void SUIWrapContent::ReCenter() {
    if (!mPanel || maxNum == 0) {
        return;
    }
    Vec3 momentum = std::exchange(mScroll->currentMomentum, Vec3(0)) * mScroll->momentumAmount;
    const Vec3 pickingPoint =
        ViewCenter() - SpringDampen(momentum, kGlideStrength, kGlideSeconds) * kGlideShare;
    CenterOn(AfterPageStep(NearestItem(pickingPoint)));
}

Ref<SceneObject> SUIWrapContent::NearestItem(Vec3 worldPoint) const {
    Ref<SceneObject> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& item : mChildren) {
        if (item && item->IsActive() && glm::distance(item->Position(), worldPoint) < least) {
            least = glm::distance(item->Position(), worldPoint);
            nearest = item;
        }
    }
    return nearest;
}

Ref<SceneObject> SUIWrapContent::AfterPageStep(const Ref<SceneObject>& nearest) const {
    const Ref<UIRoot> root = UIRoot::Current();
    const TouchRouter::Finger* finger = root ? root->Touches().Current() : nullptr;
    if (nextPageThreshold <= 0 || finger == nullptr || !nearest || nearest != mCenteredObject) {
        return nearest;
    }
    const float drag = Along({finger->TotalDrag(), 0});
    if (std::abs(drag) <= nextPageThreshold) {
        return nearest;
    }
    // Recycling shuffles the items, so the neighbour is found by its entry.
    const int wanted = GetIndex(nearest) + (drag > 0 ? -1 : 1);
    const auto neighbour =
        std::ranges::find(mChildren, wanted, [this](const auto& item) { return GetIndex(item); });
    return HasEntry(wanted) && neighbour != mChildren.end() ? *neighbour : nearest;
}

void SUIWrapContent::CenterOn(const Ref<SceneObject>& item) {
    mCenteredObject = item;
    if (!item) {
        return;
    }
    const Ref<SceneObject>& panel = mPanel->transform();
    const float offset =
        Along(panel->InverseTransformPoint(item->Position()) - panel->InverseTransformPoint(ViewCenter()));
    SpringPanel::Begin(panel, panel->LocalPosition() - Axis() * offset, kSpringStrength);
    centerCallback(item);
}

void SUIWrapContent::AddMoveEffect(const Ref<SceneObject>& item, int effectIndex, bool tracked) {
    // Each item starts farther out than the one before, so they arrive one after another.
    const Vec2 away = mPanel->ClipRegion().Size() * static_cast<float>(effectIndex);
    const Vec3 target = item->LocalPosition();
    if (wrapContentType == WrapType::UpSide) {
        item->SetLocalPosition(target + kUp * (mScroll->ContentBounds().height + away.y));
    } else {
        item->SetLocalPosition(target + kRight * (wrapContentType == WrapType::RightSide ? away.x : -away.x));
    }
    const Ref<SSpringPosition> spring = SSpringPosition::Begin(item, target, kSpringStrength);
    spring->onFinished.Add(this, &SUIWrapContent::MoveEffectFinishOver);
    if (tracked) {
        mListSpringPosition.push_back(spring);
    }
}

void SUIWrapContent::MoveEffectFinishOver(SSpringPosition& spring) {
    const std::string& name = spring.sceneObject()->Name();
    int index = -1;
    std::from_chars(name.data(), name.data() + name.size(), index);
    if (HasEntry(index)) {
        moveEffectFinishCallback(spring.sceneObject(), index);
    }
    std::erase(mListSpringPosition, &spring);
    if (mListSpringPosition.empty()) {
        mScroll->SetEnabled(true);
        mScroll->RecalculateBounds();
    }
}

} // namespace Game
