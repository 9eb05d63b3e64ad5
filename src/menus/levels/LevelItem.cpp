/*
 * Paints one level button and passes its taps on. OnCreated looks up the child objects that Set
 * writes to, so Set must come after it. A tap goes to onClickItem, and the owner reads isLock and
 * levelId to choose between ShakeLock and opening the level.
 */
#include "menus/levels/LevelItem.h"

#include "ui/core/controls/UIHelper.h"
#include "widgets/input/EventListener.h"

namespace Game {
namespace {

constexpr std::array<std::string_view, 8> kBallSprites{"台球_黄", "台球_蓝",  "台球_深红", "台球_紫",
                                                       "台球_橙", "台球-_绿", "台球_红",   "台球_黑"};

constexpr Vec3 kShakeDegrees{0, 0, 30};
constexpr float kShakeSeconds = 0.2F;
constexpr int kShakeSwingsPerSecond = 30;
constexpr float kShakeRandomness = 45;

} // namespace

std::string_view LevelItem::GetBgBallSpriteName(int itemIndex) {
    // An index of 0 turns into a huge unsigned slot, so the one upper bound check also catches
    // indexes below 1. Index 8 takes the last name; 9 gives slot 8 and falls back to the first.
    const auto slot = static_cast<std::size_t>(itemIndex - 1);
    return slot < kBallSprites.size() ? kBallSprites[slot] : kBallSprites.front();
}

void LevelItem::Set(int itemIndex, int levelNumber, int starsCount, bool locked) {
    m_LB_LevelTitle->SetText(std::to_string(levelNumber));
    m_SP_BgBall->SetSpriteName(GetBgBallSpriteName(itemIndex));
    for (int star = 0; star < std::ssize(m_StarList); ++star) {
        m_StarList[star]->SetActive(star < starsCount);
    }
    isLock = locked;
    m_StarRoot->SetActive(!locked);
    m_MaskLock->SetActive(locked);
    m_LevelLock->SetActive(locked);
}

void LevelItem::ShakeLock() {
    // 30 swings a second for 0.2 s makes 6; rounding keeps float error from cutting that to 5.
    const int swings = static_cast<int>(std::lround(kShakeSwingsPerSecond * kShakeSeconds));
    tween::ShakeRotation(m_LevelLock, kShakeDegrees, kShakeSeconds, swings, kShakeRandomness)
        .OnComplete(this, [this] { m_LevelLock->SetLocalRotation(kNoRotation); });
}

void LevelItem::OnCreated() {
    m_LB_LevelTitle = Require<Label>("sp_ball/title");
    m_SP_BgBall = Require<Sprite>("sp_ball");
    m_MaskLock = Require("mask_lock");
    m_LevelLock = Require("mask_lock/sp_lock");
    m_StarRoot = Require("stars");
    m_StarList = m_StarRoot->ChildList();
    EventListener::Get(sceneObject())->onClick.Set(this, &LevelItem::OnClick);
    EventListener::Get(m_MaskLock)->onClick.Set(this, &LevelItem::OnClick);
}

void LevelItem::OnFirstFrame() {
    UIHelper::AddDragScrollViewIfNeed(sceneObject(), true);
}

} // namespace Game
