/*
 * Supplies the name and portrait to show, reading the player's own from the record and turning
 * portrait ids into sprite names.
 */
#include "data/player/PlayerPropertyHelper.h"

#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "framework/localization/LocalizationManager.h"

namespace Game::PlayerPropertyHelper {

std::string PlayerName() {
    constexpr int kWordPlayer = 75;
    return LocalizationManager::GetWordMsgByID(kWordPlayer);
}

std::string PlayerPortraitID() {
    return Player().PlayerHeadMsg();
}

void SetPlayerPortraitID(std::string_view id) {
    // The instance is tested first, because the comparison already reads the record. An unchanged
    // id is skipped, as setting it would save the record again.
    if (DataMgr::Instance() && id != PlayerPortraitID()) {
        Player().SetPlayerHeadMsg(std::string(id));
    }
}

std::string PlayerPortraitSpriteName() {
    return PortraitID_To_SpriteName(PlayerPortraitID());
}

std::string PortraitID_To_SpriteName(std::string_view id) {
    // Id "3" gives "玩家头像3".
    return fmt::format("玩家头像{}", id);
}

std::string GetRandomPortraitSpriteName() {
    return PortraitID_To_SpriteName(
        SP_PORTRAITS_ID.at(Random::Range(0, static_cast<int>(SP_PORTRAITS_ID.size()))));
}

std::string GetRandomPlayerName() {
    return DataMgr::Instance() ? PlayerInfo::GetRandomPlayerName() : "";
}

} // namespace Game::PlayerPropertyHelper
