/*
 * Teaches aiming by drawing a line on the interface and comparing the cue with it each update. The
 * balls' positions and the wanted direction are taken once, at the start; a resize only projects
 * them again. Presses play no part, as OnUpdate does not call the base.
 */
#include "guides/steps/AimGuide.h"

#include "framework/util/GameUtil.h"
#include "match/listeners/GameListener.h"
#include "table/GameResponse.h"
#include "widgets/Widget.h"

namespace Game {
namespace {

/// Of the cosine between cue and line: about 0.81 degrees.
constexpr float kTolerance = 0.0001F;

Vec3 OnScreen(Vec3 direction) {
    return Normalized(GameUtil::TransformWorldVector_To_UIWorldVector(direction));
}

} // namespace

void AimGuide::StartGuide() {
    GameListener::SetAutoLookAtBall(false);
    InitIndicateLine();
    BaseGuide::StartGuide();
}

void AimGuide::InitIndicateLine() {
    const Ref<GameResponse> table = GameResponse::Instance();
    m_DestWorldPos1 = BallPosition(kCueBallId);
    m_DestWorldPos2 = BallPosition(m_Lesson.ballId);
    // For a pot the direction comes from the table, as it need not run through the ball's centre.
    m_DestWorldDir = m_Lesson.pocketId ? table->GetTargetBallDir(m_Lesson.ballId, *m_Lesson.pocketId)
                                       : m_DestWorldPos2 - m_DestWorldPos1;
    PlaceLine();
    if (m_Lesson.startOffset) {
        table->SetCueForward(AngleAxis(*m_Lesson.startOffset, kUp) * m_DestWorldDir);
    }
}

void AimGuide::PlaceLine() {
    const Vec3 start = GameUtil::TransformWorldPos_To_UIWorldPos(m_DestWorldPos1);
    const Vec3 end = GameUtil::TransformWorldPos_To_UIWorldPos(m_DestWorldPos2);
    const Vec3 along = OnScreen(m_DestWorldDir);
    const Ref<Widget> line = Require<Widget>("line_indicate");
    line->transform()->SetPosition(start);
    // The angle is counted from the screen's x axis: a direction of (0, 1) turns the line by 90
    // degrees.
    line->transform()->SetEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
    line->SetWidth(std::floor(glm::distance(start, end)));
}

void AimGuide::ShowContent() {
    PlaceLine();
    ShowBubble(m_Lesson.arrow, Require("pos_bubble")->Position());
}

void AimGuide::OnUpdate() {
    if (m_IsMatched || !CheckMatch()) {
        return;
    }
    m_IsMatched = true;
    if (m_Lesson.startOffset) {
        // The cue is within tolerance but seldom exact, so it is set onto the line before it is
        // locked.
        GameResponse::Instance()->SetCueForward(m_DestWorldDir);
        GameListener::SetCueControlEnabel(false);
    }
    Finish();
    GameListener::SetAutoLookAtBall(true);
}

bool AimGuide::CheckMatch() const {
    const GameRuntimeInfo* table = GameListener::GetGameRuntimeInfo();
    // At 0.5 degrees off, the cosine is about 0.99996 and matches; at 1 degree it is about 0.99985
    // and does not. A cue pointing the opposite way gives -1 and fails too.
    return table != nullptr &&
           std::abs(glm::dot(OnScreen(table->CueTransform->Forward()), OnScreen(m_DestWorldDir)) - 1) <
               kTolerance;
}

} // namespace Game
