/*
 * Turns a table's state into JSON and back, and judges whether a table can be set up from it.
 * Reading checks only the kinds of the values, so a level that parses may still be unusable.
 * IsPlayable is the separate test of ids, types, positions and duplicates.
 */
#include "data/LevelInfo.h"

#include "data/JsonFields.h"

#include <bitset>
#include <cmath>

namespace Game {
namespace {

using engine::Json;

/// Out to the pockets, since a ball may come to rest in their jaws.
constexpr float kTableHalfLength = 17;
constexpr float kTableHalfWidth = 9;

BallInfo BallFromJson(const Json& json) {
    JsonFields::ExpectObject(json);
    BallInfo ball;
    JsonFields::Read(json, "ballType", ball.ballType);
    JsonFields::Read(json, "ballId", ball.ballId);
    JsonFields::Read(json, "posX", ball.posX);
    JsonFields::Read(json, "posZ", ball.posZ);
    return ball;
}

bool IsSound(const BallInfo& ball) {
    // The id range also protects IsPlayable, which uses the id as a bitset index. A posX of 17
    // passes and 17.5 fails, as does NaN.
    return ball.ballId >= kCueBallId && ball.ballId <= kLastBallId &&
           ball.ballType == BallType::BallID_To_BallType(ball.ballId) &&
           std::abs(ball.posX) <= kTableHalfLength && std::abs(ball.posZ) <= kTableHalfWidth;
}

} // namespace

bool LevelInfo::IsPlayable() const {
    std::bitset<kLastBallId + 1> present;
    for (const BallInfo& ball : balls) {
        // IsSound must run first, because indexing the bitset out of range is undefined.
        if (!IsSound(ball) || present[ball.ballId]) {
            return false;
        }
        present[ball.ballId] = true;
    }
    return present[kCueBallId] && present[kBlackBallId];
}

Json LevelInfo::ToJson() const {
    Json::Array items;
    for (const BallInfo& ball : balls) {
        items.emplace_back(Json::Members{
            {"ballType", ball.ballType}, {"ballId", ball.ballId}, {"posX", ball.posX}, {"posZ", ball.posZ}});
    }
    // FromJson looks up these same keys; one that differs would silently load as its default.
    return Json::Members{{"id", id},           {"balls", items},         {"CueRound", CueRound},
                         {"Cuetime", Cuetime}, {"CueNumber", CueNumber}, {"CueScore", CueScore}};
}

LevelInfo LevelInfo::FromJson(const Json& json) {
    JsonFields::ExpectObject(json);
    LevelInfo level;
    JsonFields::Read(json, "id", level.id);
    // Without "balls" the level stays empty, which IsPlayable rejects.
    for (const Json& ball : JsonFields::Items(json, "balls")) {
        level.balls.push_back(BallFromJson(ball));
    }
    JsonFields::Read(json, "CueRound", level.CueRound);
    JsonFields::Read(json, "Cuetime", level.Cuetime);
    JsonFields::Read(json, "CueNumber", level.CueNumber);
    JsonFields::Read(json, "CueScore", level.CueScore);
    return level;
}

} // namespace Game
