/*
 * Answers questions about the match in progress: the level, its settings, the ids of its balls,
 * whose turn it is and how each side is shown. Nothing is kept here; the calls read the shared
 * data singletons or their arguments afresh, so an answer holds only as long as that data does.
 */
#include "match/MatchInfo.h"

#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "framework/localization/LocalizationManager.h"

namespace Game {
namespace {

constexpr int kWordSecondPlayer = 76;
constexpr int kWordComputer = 77;
constexpr std::string_view kLocalOpponentPortrait = "玩家头像2";

} // namespace

const LevelInfo& CurrentLevel() {
    return DataMgr::Instance()->GameLevelInfo().value();
}

// Turns the table's nullable pointer into a reference, so callers need no null check but must be
// ready for the exception.
const LevelSetInfoDetail& SettingsOfLevel(int levelId) {
    const LevelSetInfoDetail* settings =
        DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId);
    if (settings == nullptr) {
        throw std::out_of_range(fmt::format("level {} has no settings", levelId));
    }
    return *settings;
}

std::vector<int> BallIds(const SharedBallList& balls) {
    std::vector<int> ids;
    // A null list becomes an empty temporary, which the loop keeps alive. Null entries are
    // skipped, so the result can be shorter than the list.
    for (const Ref<BallController>& ball : balls ? *balls : BallList()) {
        if (ball) {
            ids.push_back(ball->id);
        }
    }
    return ids;
}

std::vector<int> BallIds(const LevelInfo& table) {
    std::vector<int> ids;
    std::ranges::transform(table.balls, std::back_inserter(ids), &BallInfo::ballId);
    return ids;
}

// A round without a current player counts as not the opponent's, and so does every round in the
// other modes, where two people may share the device.
bool IsOpponentsTurn(const GameRoundInfo& round) {
    const GameMode mode = GlobalData::Get().playMode;
    const CuePlayer* shooter = round.CurrentPlayer();
    return (mode == GameMode::PlayWithAI || mode == GameMode::PlayWithNetPlayer) && shooter != nullptr &&
           !shooter->IsLocalPlayer();
}

RoleLook RoleLook::OfPlayer() {
    return {PlayerPropertyHelper::PlayerName(), PlayerPropertyHelper::PlayerPortraitSpriteName()};
}

RoleLook RoleLook::OfOpponent(GameMode mode) {
    if (mode == GameMode::PlayWithNetPlayer) {
        return {GamePlayData::Get().player2_Name, GamePlayData::Get().player2_PortraitSpriteName};
    }
    const int nameWord = mode == GameMode::PlayWithAI ? kWordComputer : kWordSecondPlayer;
    return {LocalizationManager::GetWordMsgByID(nameWord), std::string(kLocalOpponentPortrait)};
}

} // namespace Game
