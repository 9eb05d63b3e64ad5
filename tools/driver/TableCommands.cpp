/*
 * Starts levels and matches, plays the cue in them and reports the table as JSON. EnterLevel and
 * EnterMatch read their arguments, wait for the start-up, ask for the game scene and then run
 * frames until the first round exists. Aim and Shoot run no frames themselves; Rest is what lets
 * the game go on until the round changes or the match ends. Wrong input and refused actions are
 * thrown, for Driver::Execute to answer.
 */
#include "driver/TableCommands.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "engine/core/Scenes.h"
#include "framework/scenes/SceneMgr.h"
#include "match/GameHelper.h"
#include "rig/TableRig.h"

#include <set>

namespace driver {
namespace {

using namespace Game;

// In seconds of game time, which RunUntil counts in frames: 120 are 7200 frames at 60 a second.
constexpr double kLongestWait = 120;

Ref<CueController> Table() {
    return GameResponse::Instance()->cueController();
}

rig::Place ReadBall(const Json& entry) {
    const Json::Array& values = entry.Items();
    // The size is tested first, as the indexing after it relies on three values. Each value must
    // also convert, since the results are dereferenced below without another test.
    if (values.size() != 3 || !values[0].Get<int>() || !values[1].Get<float>() || !values[2].Get<float>()) {
        throw std::invalid_argument("a ball is [id,x,z]");
    }
    const rig::Place ball{*values[0].Get<int>(), *values[1].Get<float>(), *values[2].Get<float>()};
    // The origin is the middle of the table, so each coordinate may reach half the size to either
    // side, edges included. Only the centre of the ball is tested, not its radius.
    if (std::abs(ball.x) > CueController::tableWidth / 2.0F ||
        std::abs(ball.z) > CueController::tableHigh / 2.0F) {
        throw std::invalid_argument(fmt::format("ball {} is off the table", ball.id));
    }
    return ball;
}

/// The optional layout at the end of a line; empty if there is none.
std::vector<BallInfo> TakeBalls(Arguments& arguments) {
    // Empty means that the level keeps its own balls, which is why a list without entries is
    // refused below rather than taken for the same thing.
    if (arguments.Empty()) {
        return {};
    }
    const Json list = Json::Parse(arguments.TakeRest());
    std::vector<rig::Place> balls;
    std::set<int> ids;
    for (const Json& entry : list.Items()) {
        // The ball is appended before its id is tested, so balls.back() is the repeated one in the
        // message: [[1,0,0],[1,2,3]] fails at the second entry with id 1.
        if (!ids.insert(balls.emplace_back(ReadBall(entry)).id).second) {
            throw std::invalid_argument(fmt::format("ball {} is given twice", balls.back().id));
        }
    }
    if (balls.empty()) {
        throw std::invalid_argument("the balls are a list: [[id,x,z],...]");
    }
    return rig::TableRig::Layout(balls).balls;
}

void AwaitStartUp(Driver& driver) {
    const auto isUp = [] {
        // The name of the scene is not enough: a load may still be pending, or the scene may not
        // have started yet.
        return (Scenes::ActiveName() == "Lobby" || Scenes::ActiveName() == "GamePlay") &&
               !Scenes::IsLoadPending() && SceneMgr::Instance()->currentScene()->HasStarted();
    };
    driver.RunUntil(isUp, kLongestWait, "the lobby");
}

/// Goes on from the request for the game scene until the first round has begun.
void AwaitFirstShot(Driver& driver, std::vector<BallInfo> balls) {
    if (!balls.empty()) {
        // Changes a copy of the level and stores it back, replacing only the balls. This has to
        // come before the load below, so that the new scene finds the given layout.
        LevelInfo level = DataMgr::Instance()->GameLevelInfo().value();
        level.balls = std::move(balls);
        DataMgr::Instance()->SetGameLevelInfo(std::move(level));
    }
    // In play a load ends the frame that asks for it; the old scene never runs on with the new game's data.
    engine::detail::CarryOutSceneLoad();
    // The table is looked up anew at each test, because it may not exist during the first frames.
    driver.RunUntil([] { return Table() && !Table()->Data().CueRoundStates.empty(); }, kLongestWait,
                    "the first round");
}

void RequireTable() {
    if (!Table()) {
        throw std::runtime_error("no match is being played");
    }
}

Json BallState(const BallController& ball, const Camera& camera) {
    const Vec3 position = ball.Position();
    const Vec3 screen = camera.WorldToScreenPoint(position);
    return Json::Members{{"id", ball.id},
                         {"x", position.x},
                         {"z", position.z},
                         {"screen", Json::Array{RoundToInt(screen.x), RoundToInt(screen.y)}}};
}

// The id of the first player marked as having the solids, or 0 as long as nobody is.
int SolidsPlayer(const CuePVPData& match) {
    for (const auto& [id, player] : match.cuePlayers) {
        if (player->isSolidBall) {
            return id;
        }
    }
    return 0;
}

} // namespace

void EnterLevel(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int id = arguments.Take<int>();
    // Read before any frame is run, so a malformed layout fails at once and leaves the game where
    // it was.
    std::vector<BallInfo> balls = TakeBalls(arguments);
    AwaitStartUp(driver);
    if (!DataInfoManager::Instance()->IsLevelExist(id)) {
        throw std::invalid_argument(fmt::format("there is no level {}", id));
    }
    GameHelper::EnterLevel(rig::TableRig::Level(id));
    AwaitFirstShot(driver, std::move(balls));
}

void EnterMatch(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const auto mode = static_cast<GameMode>(arguments.Take<int>());
    // The cast accepts any integer, so the range has to be tested here: 0 and 5 are both refused.
    if (mode < GameMode::PlayWithAI || mode > GameMode::PlayForGuid) {
        throw std::invalid_argument("the mode of a match is 1, 2, 3 or 4");
    }
    std::vector<BallInfo> balls = TakeBalls(arguments);
    AwaitStartUp(driver);

    GamePlayData& match = GamePlayData::Get();
    // Clears what an earlier match left behind. It must come before the opponent is filled in, or
    // it would undo that.
    match.Reset();
    if (mode == GameMode::PlayWithNetPlayer) {
        // As the search would leave it, but with the stake on the house.
        match.matchedAIType = GameHelper::ChooseMatchAI();
        match.player1_Coin = PlayerPropertyHelper::PvPMatchCoin;
        match.player2_Coin = PlayerPropertyHelper::PvPMatchCoin;
        match.player2_Name = PlayerPropertyHelper::GetRandomPlayerName();
        match.player2_PortraitSpriteName = PlayerPropertyHelper::GetRandomPortraitSpriteName();
    }
    GameHelper::StartGameWithGameMode(mode);
    AwaitFirstShot(driver, std::move(balls));
}

void Aim(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const auto degrees = arguments.Take<float>();
    arguments.ExpectEnd();
    RequireTable();
    if (!rig::Aim(degrees)) {
        throw std::runtime_error("the cue cannot be aimed now");
    }
}

void Shoot(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const auto force = arguments.Take<float>();
    // Without a point the cue hits at (0, 0). The braces matter: they evaluate from left to right,
    // so the first number is x and the second y, which the arguments of a call in parentheses
    // would not guarantee.
    const Vec2 hitPoint =
        arguments.Empty() ? Vec2(0) : Vec2{arguments.Take<float>(), arguments.Take<float>()};
    arguments.ExpectEnd();
    RequireTable();
    if (!rig::Shoot(force, hitPoint)) {
        throw std::runtime_error("the shot was refused");
    }
}

void Rest(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const double seconds = arguments.TakeOr(kLongestWait);
    arguments.ExpectEnd();
    RequireTable();
    const Ref<CueController> table = Table();
    // The round at the time of the call is the one to get past: called in round 3, the wait ends
    // as soon as the number is anything but 3.
    const int round = table->Data().roundNumber;
    // The match may end without another round, or the table may go away with its scene, so both
    // end the wait too. The test for the table must come first, as the others read its data.
    driver.RunUntil([&] { return !table || table->Data().isEnd || table->Data().roundNumber != round; },
                    seconds, "the next round");
}

Json TableState() {
    // Asks for the instance without creating one, so that a look at the state outside a match
    // changes nothing.
    const Ref<GameResponse> facade = GameResponse::InstanceNotAutoCreate();
    const Ref<CueController> table = facade ? facade->cueController() : nullptr;
    if (!table) {
        return nullptr;
    }
    const CueControllerData& data = table->Data();
    Json balls = Json::Array();
    for (const Ref<BallController>& ball : data.ballControllers) {
        // Balls that are out are left out of the list, so its length is the number still in play.
        if (!ball->ballIsOut) {
            balls.Append(BallState(*ball, *data.currentCamera));
        }
    }

    // Null unless the table belongs to a match between two sides; the fields that only such a
    // match has then read 0 or false.
    const Ref<CueControlPVP> versus = table.As<CueControlPVP>();
    const CuePVPData* match = versus ? &versus->PVPData() : nullptr;
    return Json::Members{
        {"level", data.m_gpInfo ? data.m_gpInfo->id : -1},
        {"mode", static_cast<int>(GlobalData::Get().playMode)},
        {"round", data.roundNumber},
        {"resting", data.allIsSleeping},
        {"ended", data.isEnd},
        {"won", data.isWin},
        {"score", data.score},
        {"misses", data.cueNumber},
        {"seconds", match != nullptr ? match->timeOwner - match->countTimeSecond : data.cuePlayTime_},
        {"shooter", match != nullptr ? match->current_ID : 0},
        {"solids", match != nullptr ? SolidsPlayer(*match) : 0},
        {"ballInHand", match != nullptr && match->moveBall},
        {"aim", rig::Heading(data.cuePivot->Forward())},
        {"balls", std::move(balls)},
    };
}

} // namespace driver
