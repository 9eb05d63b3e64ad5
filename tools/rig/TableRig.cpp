/*
 * Runs the game's table frame by frame without its windows. The constructor loads the data that
 * levels and tables draw on, SetUp builds a table from a level, and the play and wait methods then
 * advance the world in fixed steps. Table state is reached through the shared facade, so a new
 * SetUp affects every rig.
 */
#include "rig/TableRig.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "engine/core/Scenes.h"

namespace rig {

using namespace Game;

TableRig::TableRig(World& world) : m_World(world) {
    constexpr int kEnglish = 10;
    DataMgr::Instance()->InitGameData();
    DataMgr::Instance()->GameWordInfo().ChangeLanguage(kEnglish);
    DataInfoManager::Instance();

    // These lead to windows and to the save file.
    Facade().OnGameUITip.Clear();
    Facade().OnCueCombo.Clear();
    Facade().OnGameEnd.Clear();
}

LevelInfo TableRig::Level(int id) {
    return DataInfoManager::Instance()->GetLevelData(id, true).value();
}

LevelInfo TableRig::Layout(const std::vector<Place>& balls) {
    LevelInfo level{.id = -1};
    for (const Place& ball : balls) {
        level.balls.push_back({BallType::BallID_To_BallType(ball.id), ball.id, ball.x, ball.z});
    }
    return level;
}

void TableRig::SetUp(const LevelInfo& level, GameMode mode, AIType strength) {
    DataMgr::Instance()->SetGameLevelInfo(level);
    Scenes::Load("TableOnly");
    // The loaded scene gets one frame before the facade starts the game on it.
    RunFrame();
    Facade().StartRovOdoz(mode, strength);
}

void TableRig::Start(const LevelInfo& level, GameMode mode, AIType strength) {
    SetUp(level, mode, strength);
    RunFrame();
}

void TableRig::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool TableRig::RunUntil(const std::function<bool()>& condition, double seconds) {
    // At 60 frames a second, 120 seconds allow 7200 frames. The condition is tested before each
    // frame, so one that already holds runs none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0 && !condition(); --frames) {
        RunFrame();
    }
    return condition();
}

bool TableRig::Play(const Shot& shot) {
    // A refused aim stops before the shot. IsSettled is tested before the first frame, so the cue
    // must already be hidden when Shoot returns.
    return Aim(shot.degrees) && Shoot(shot.force, shot.hitPoint) && RunUntil(IsSettled);
}

BallController& TableRig::Ball(int id) const {
    for (const Ref<BallController>& ball : Data().startBallControllers) {
        if (ball->id == id) {
            return *ball;
        }
    }
    throw std::out_of_range(fmt::format("there is no ball {}", id));
}

float TableRig::HeadingToPot(int ballId, int pocketId) const {
    const Vec3 ball = Ball(ballId).Position();
    const Vec3 path = Normalized(Table().GetTargetById(pocketId)->Position() - ball);
    // Aims the cue ball at the point hitDistance behind the ball on its line to the pocket. With
    // the ball at the origin, the pocket towards +x, a distance of 1 and the cue ball at z = -5,
    // the direction is (-1, 0, 5), about 348.7 degrees. Balls in the way are not considered.
    return Heading(ball - path * Data().hitDistance - Data().ballController->Position());
}

} // namespace rig
