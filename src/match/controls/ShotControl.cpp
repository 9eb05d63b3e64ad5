/*
 * Gives side controls their sliding and their touch gate. Two flags work apart: Enable and Disable
 * set one and slide the control, while each round start sets the other by whose turn it is.
 * Touches reach the derived class either way, so it must ask IsUsable itself.
 */
#include "match/controls/ShotControl.h"

#include "match/MatchInfo.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

constexpr float kSlideSeconds = 0.25F;

} // namespace

void ShotControl::Enable() {
    m_IsEnable = true;
    SlideTo(m_InitLocalPos.x);
}

void ShotControl::Disable() {
    m_IsEnable = false;
    SlideTo(m_AwayX);
}

void ShotControl::OnCreated() {
    // Read before any slide, as Enable returns to this x.
    m_InitLocalPos = transform()->LocalPosition();
    GameResponse::Instance()->OnStartRound.Add(this, &ShotControl::OnStartRound);

    // The path is only a view, so the text given to the constructor must still exist here.
    const Ref<TouchDetector> detector = Require<TouchDetector>(m_DetectorPath);
    detector->onTouchBegin = {this, &ShotControl::OnTouchBegin};
    detector->onTouchStay = {this, &ShotControl::OnTouchStay};
    detector->onTouchEnd = {this, &ShotControl::OnTouchEnd};
}

void ShotControl::OnStartRound(const GameRoundInfo& roundInfo) {
    m_IsLock = IsOpponentsTurn(roundInfo);
}

void ShotControl::SlideTo(float x) {
    m_Slide.Kill();
    m_Slide = tween::LocalMove(transform(), {x, m_InitLocalPos.y, m_InitLocalPos.z}, kSlideSeconds);
}

} // namespace Game
