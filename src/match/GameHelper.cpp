/*
 * Takes the player into and out of matches and answers a few related questions for the menus.
 * StartLevel checks and charges energy, then goes through EnterLevel; the other modes come in
 * through StartGameWithGameMode. Both ways end in LoadMatch, which hands the layout and mode over
 * through DataMgr and GlobalData before the scene changes. Leaving and resetting are passed on to
 * the listener of the current scene.
 */
#include "match/GameHelper.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "data/player/PlayerPropertyHelper.h"
#include "framework/AppConst.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/GameScene.h"
#include "match/GlobalPlayerListener.h"
#include "match/IBallAimData.h"
#include "match/listeners/GameListener.h"
#include "menus/shop/BuyEnergyWindow.h"
#include "services/bridge/SDKManager.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/windows/UIManager.h"

namespace Game::GameHelper {
namespace {

constexpr int kGuidedLayoutId = 10002;
constexpr int kVersusLayoutId = 90001;

constexpr int kWordNoEnergy = 59;
constexpr int kWordMailSubject = 10001;
constexpr int kWordMailAddress = 10002;
constexpr int kWordMailBody = 10003;

// The names are indexed by the value of the mode, so their order must follow GameMode. A value
// past the fifth name makes at() throw instead of reading beyond the array.
std::string_view NameOf(GameMode mode) {
    constexpr std::array kNames{"PlayAlone", "PlayWithAI", "PlayWithPlayer", "PlayWithNetPlayer",
                                "PlayForGuid"};
    return kNames.at(static_cast<std::size_t>(mode));
}

// Logs a missing layout in one place, so callers have no more to do than give up.
std::optional<LevelInfo> LayoutForPlay(int levelId) {
    std::optional<LevelInfo> layout = DataInfoManager::Instance()->GetLevelData(levelId, true);
    if (!layout) {
        Log::Error("there is no layout for level {}", levelId);
    }
    return layout;
}

// The layout and the mode must be in place before the scene is loaded, since no argument carries
// them there.
void LoadMatch(const LevelInfo& layout, GameMode playMode) {
    DataMgr::Instance()->SetGameLevelInfo(layout);
    GlobalData::Get().playMode = playMode;
    SceneLoader::LoadScene(SceneType::Game);
}

// With the shop on offer, OK leads to the window that sells energy; otherwise the same text
// appears as a plain notice.
void TellOfMissingEnergy(bool offerShop) {
    const std::string text = LocalizationManager::GetWordMsgByID(kWordNoEnergy);
    if (offerShop) {
        MessageBox::Show({.content = text,
                          .onOkClick_later = [] { UIManager::Instance()->ShowWindow<BuyEnergyWindow>(); },
                          .closeAnimate = false});
    } else {
        MessageBox::ShowNotice(text);
    }
}

} // namespace

bool CheckPlayerEnergyForPlay(int energyThresold) {
    return Player().PlayerEnergy() >= energyThresold;
}

bool StartLevel(int levelId, int energyThresold, bool showBuyEnergyWhenNotEnough) {
    if (!CheckPlayerEnergyForPlay(energyThresold)) {
        TellOfMissingEnergy(showBuyEnergyWhenNotEnough);
        return false;
    }
    // Looked up before the energy is taken, so a level without a layout costs the player nothing.
    const std::optional<LevelInfo> layout = LayoutForPlay(levelId);
    if (!layout) {
        return false;
    }
    // With a threshold of 5 and an energy of 5 the level starts and leaves 4, so the next attempt
    // at that threshold is refused.
    Player().SetPlayerEnergy(Player().PlayerEnergy() - 1);
    EnterLevel(*layout);
    return true;
}

void EnterLevel(const LevelInfo& levelInfo) {
    Player().SetIsCompleteLv(false);
    LoadMatch(levelInfo, GameMode::PlayAlone);
    Log::Info("进入关卡：levelId = {0}", levelInfo.id);
}

void StartGameWithGameMode(GameMode playMode) {
    // The arcade needs a level id and an energy check, and this function has neither.
    if (playMode == GameMode::PlayAlone) {
        Log::Warning("使用 {0} 模式需要调用 GameHelper.StartLevel() 来进入!", NameOf(playMode));
        return;
    }
    // The guided match has a layout of its own; the other modes that get this far share one.
    if (const auto layout =
            LayoutForPlay(playMode == GameMode::PlayForGuid ? kGuidedLayoutId : kVersusLayoutId)) {
        LoadMatch(*layout, playMode);
        Log::Info("开始游戏, playMode = {0}", NameOf(playMode));
    }
}

void ExitLevel() {
    if (const Ref<GameListener> listener = GameScene::CurrentListener()) {
        listener->ExitLevel();
    }
}

void ResetCurrentLevel() {
    if (const Ref<GameListener> listener = GameScene::CurrentListener()) {
        listener->ResetLevel();
    }
}

std::optional<LevelInfo> CheckContinueLevel() {
    GlobalPlayerListener& listener = GlobalPlayerListener::Get();
    // Reads and clears the flag in one step, even if no level is returned below, so the question
    // counts as asked either way.
    const bool isFirstQuestion = std::exchange(listener.shouldCheckContinueLevel, false);
    // The first level is entered without this question, so it may have been finished since start-up.
    if (!Player().IsExistContinueLv) {
        return std::nullopt;
    }
    // The first question gets the level that the save held at start-up. Later ones get the
    // player's current record, which may have changed through play since then.
    return isFirstQuestion ? listener.continueLevel : Player().mPlayerSaveLevelInfo;
}

void GotoComment() {
    SDKManager::Instance()->TurnToRate();
    Log::Info("go to comment!");
}

void GotoEmail_ContactUs() {
    const auto word = &LocalizationManager::GetWordMsgByID;
    const std::string body = FormatText(word(kWordMailBody), {"Android", AppConst::Get().GameVerison});
    SDKManager::Instance()->SendEMail(word(kWordMailAddress), word(kWordMailSubject), body);
    Log::Info("go to email!");
}

int GetPortraitUICount() {
    return static_cast<int>(PlayerPropertyHelper::SP_PORTRAITS_ID.size());
}

// The record is logged but has no influence: the answer is High for every player.
AIType ChooseMatchAI() {
    const PlayerInfo& player = Player();
    const auto games = static_cast<float>(player.PlayerWinCount + player.PlayerLoseCount);
    // The lower bound avoids 0 / 0 for a player without games, whose rate comes out as 0. With 3
    // wins and 1 loss it is 3 / 4 = 0.75.
    Log::Info("胜场:{0}, 败场:{1}, 连胜:{2}, 连败:{3}, 胜率:{4}", player.PlayerWinCount,
              player.PlayerLoseCount, player.PlayerWinConsecutiveCount, player.PlayerLoseConsecutiveCount,
              static_cast<float>(player.PlayerWinCount) / std::max(0.001F, games));
    Log::Info("匹配的AI:{0}", "High");
    return AIType::High;
}

Color BallColor(int ballId) {
    return IBallAimData::GetBallColor(ballId);
}

} // namespace Game::GameHelper
