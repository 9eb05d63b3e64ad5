/*
 * Acts the opponent's part in the rematch question. Start waits 3 to 10 seconds and then sends a
 * yes or a no, while the pause handler added by Init makes the opponent leave if the player was
 * away too long.
 */
#include "match/versus/AIOperation.h"

#include "engine/core/Random.h"
#include "framework/loop/GameSystem.h"
#include "framework/messages/EventMsgHelper.h"

namespace Game {
namespace {

constexpr float kQuickestAnswer = 3;
constexpr float kSlowestAnswer = 10;
constexpr float kLeastPatience = 5;
constexpr float kMostPatience = 10;

} // namespace

void AIOperation::Init() {
    GameSystem::Instance()->onApplicationPause.Add(this, &AIOperation::OnApplicationPause);
}

void AIOperation::Start() {
    // The handle keeps a second call from starting another answer while one is pending.
    if (!m_IsDisposed && !m_ReadyCoroutine) {
        m_ReadyCoroutine = RunRoutine(this, DoReady());
    }
}

void AIOperation::Leave() {
    EventMsgHelper::SendEvent_OnOpponentPlayerReady(false);
}

void AIOperation::Dispose() {
    m_IsDisposed = true;
    m_ReadyCoroutine.Stop();
}

Routine AIOperation::DoReady() {
    const float thinking = Random::Range(kQuickestAnswer, kSlowestAnswer);
    co_await Seconds(thinking);
    co_await EndOfFrame();
    // Just under one time in two.
    EventMsgHelper::SendEvent_OnOpponentPlayerReady(Random::Range(1, 100) < 50);
}

void AIOperation::OnApplicationPause(bool pause) {
    if (m_IsDisposed) {
        return;
    }
    if (pause) {
        // The limit is drawn at each return, so 4 seconds away is always forgiven and 11 never.
        m_OutTime = Time::RealNow();
    } else if (Time::RealNow() - m_OutTime > Random::Range(kLeastPatience, kMostPatience)) {
        // Disposing first stops a pending answer from following the leave message.
        Dispose();
        Leave();
    }
}

} // namespace Game
