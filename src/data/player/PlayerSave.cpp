/*
 * Converts the save structure to and from a JSON object. Both directions run through one field
 * list, which hands each key and member to a callback; overloads chosen by the member's type then
 * do the conversion. A new member therefore needs one line in the list, plus overloads if its type
 * is not a plain one.
 */
#include "data/player/PlayerSave.h"

#include "data/JsonFields.h"

namespace Game {
namespace {

using engine::Json;

/// The one list of the file's members, in its order, for both reading and writing.
void VisitFields(auto& save, auto visit) {
    // The keys are the file's format: after renaming one, existing saves would lose that value and
    // get the default.
    visit("GV", save.GV);
    visit("mPlayerHealth", save.mPlayerHealth);
    visit("mPlayerEnergy", save.mPlayerEnergy);
    visit("mPlayerOffLineTime", save.mPlayerOffLineTime);
    visit("mPlayerOffRemainTime", save.mPlayerOffRemainTime);
    visit("mPlayerPassLvMax", save.mPlayerPassLvMax);
    visit("mPlayerPassInfoSave", save.mPlayerPassInfoSave);
    visit("mPlayerSaveLevelInfo", save.mPlayerSaveLevelInfo);
    visit("mGameLanguage", save.mGameLanguage);
    visit("IsExistContinueLv", save.IsExistContinueLv);
    visit("PlayerRCT", save.PlayerRCT);
    visit("PlayerOffRemainRCT", save.PlayerOffRemainRCT);
    visit("PlayerLogicCountSum", save.PlayerLogicCountSum);
    visit("PlayerHeadID", save.PlayerHeadID);
    visit("mPlayerName", save.mPlayerName);
    visit("PlayerWinCount", save.PlayerWinCount);
    visit("PlayerLoseCount", save.PlayerLoseCount);
    visit("PlayerWinConsecutiveCount", save.PlayerWinConsecutiveCount);
    visit("PlayerLoseConsecutiveCount", save.PlayerLoseConsecutiveCount);
    visit("PlayerLastGameRecord", save.PlayerLastGameRecord);
}

// Takes the types that `Json` can be built from directly; for levels and pass lists the compiler
// prefers the exact overloads below.
Json ToValue(const auto& plain) {
    return plain;
}

Json ToValue(const LevelInfo& level) {
    return level.ToJson();
}

Json ToValue(const std::vector<PlayerPassInfo>& passes) {
    Json::Array items;
    for (const PlayerPassInfo& pass : passes) {
        items.emplace_back(Json::Members{{"PassLvID", pass.PassLvID}, {"PassLvStar", pass.PassLvStar}});
    }
    return items;
}

void ReadField(const Json& record, std::string_view key, auto& plain) {
    JsonFields::Read(record, key, plain);
}

void ReadField(const Json& record, std::string_view key, LevelInfo& level) {
    // An absent or null level keeps its defaults instead of being parsed.
    if (!record[key].IsNull()) {
        level = LevelInfo::FromJson(record[key]);
    }
}

void ReadField(const Json& record, std::string_view key, std::vector<PlayerPassInfo>& passes) {
    for (const Json& item : JsonFields::Items(record, key)) {
        passes.push_back(
            {JsonFields::Number<int>(item, "PassLvID"), JsonFields::Number<int>(item, "PassLvStar")});
    }
}

} // namespace

Json PlayerSave::ToJson() const {
    Json json;
    VisitFields(*this, [&json](std::string_view key, const auto& field) { json.Set(key, ToValue(field)); });
    return json;
}

PlayerSave PlayerSave::FromJson(const Json& json) {
    PlayerSave save;
    bool isRecord = false;
    VisitFields(save, [&](std::string_view key, auto& field) {
        // One known key is enough: {"GV": "2"} is read with defaults for the rest, while {} throws
        // below. Otherwise any unrelated object would pass as an empty record.
        isRecord = isRecord || json.Has(key);
        ReadField(json, key, field);
    });
    if (!isRecord) {
        throw engine::JsonError("not a player's record");
    }
    return save;
}

} // namespace Game
