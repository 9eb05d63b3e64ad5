/*
 * Chooses the shots by level id and plays them one at a time, collecting each in the returned
 * list. A direction comes from the line between two balls, from the facade's pot direction, or
 * from a configured angle.
 */
#include "rig/Lessons.h"

#include "data/DataMgr.h"

namespace rig {

using namespace Game;

namespace {

constexpr int kFirstBall = 1;
constexpr int kTopMiddlePocket = 1;
constexpr int kBottomMiddlePocket = 4;
constexpr float kBackSpin = -1;
constexpr float kTopSpin = 1;

Shot Pot(const TableRig& table, int ballId, int pocketId, float spin = 0) {
    return {Heading(table.Facade().GetTargetBallDir(ballId, pocketId)), 1, {0, spin}};
}

float LessonAngle() {
    float degrees = 0;
    ParseField(DataMgr::Instance()->GameGlobalInfo().GetGlobalMsgByID(GlobaInfo::kLessonCueAngle).value(),
               degrees);
    return degrees;
}

} // namespace

std::vector<Shot> PlayLessons(TableRig& table, int levelId) {
    std::vector<Shot> shots;
    // The table's Play is also false when the balls don't come to rest in time, so that throws
    // here as well as a refused shot.
    const auto play = [&](const Shot& shot) {
        shots.push_back(shot);
        if (!table.Play(shot)) {
            throw std::runtime_error(fmt::format("the table refuses the lesson of level {}", levelId));
        }
    };
    switch (levelId) {
    case 10001:
        play({Heading(table.Ball(kBlackBallId).Position() - table.Ball(kCueBallId).Position()), 1});
        break;
    case 10002:
        play(Pot(table, kFirstBall, kTopMiddlePocket));
        // This direction is asked for only after the first shot has settled, so the two calls
        // can't be merged or swapped.
        play(Pot(table, kBlackBallId, kBottomMiddlePocket));
        break;
    case 10009:
        play(Pot(table, kFirstBall, kTopMiddlePocket, kBackSpin));
        break;
    case 10013:
        play({LessonAngle(), 1, {0, kTopSpin}});
        break;
    default:
        break;
    }
    return shots;
}

} // namespace rig
