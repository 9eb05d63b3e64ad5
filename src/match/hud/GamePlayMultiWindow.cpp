/*
 * Shows two player panels and a centre panel for matches with turns. OnInit attaches the panels'
 * components, which the other methods then reach by player index, and OnShow fills in the match
 * details and the names and portraits. During play the turn, the remaining time and the target
 * balls are passed on to the panel concerned.
 */
#include "match/hud/GamePlayMultiWindow.h"

#include "data/DataMgr.h"
#include "data/GamePlayData.h"
#include "data/GlobalData.h"
#include "match/MatchInfo.h"
#include "match/pause/GameMenuWindow.h"
#include "ui/core/text/UITextTools.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/Label.h"

namespace Game {

UI_WINDOW(GamePlayMultiWindow, "UI/Prefabs/Panel_GamePlayMulti");

void GamePlayMultiWindow::SetRemainTime(int remainSeconds, int playerIndex) {
    // The length of a turn is stored as text in the global table, and std::stoi throws if it does
    // not begin with a number.
    const int turnSeconds =
        std::stoi(DataMgr::Instance()->GameGlobalInfo().GetGlobalMsgByID(GlobaInfo::kSecondsPerTurn).value());
    // With 15 seconds left of 30 the progress is 0.5. The casts matter, since an integer division
    // would give 0 until the turn is full.
    GetRoleStatus(playerIndex)
        ->SetTimeProgress(static_cast<float>(remainSeconds) / static_cast<float>(turnSeconds));
}

void GamePlayMultiWindow::SetCurrentRoleTurn(int playerIndex) {
    m_RoleStatusLeft->SetCurrentTurn(playerIndex == kLeft);
    // kNobody switches both panels off, which is why it is excluded here as well as kLeft.
    m_RoleStatusRight->SetCurrentTurn(playerIndex != kLeft && playerIndex != kNobody);
}

void GamePlayMultiWindow::OnInit() {
    GamePlayWindowBase::OnInit();
    m_RoleStatusLeft = Require("Anchor_TopCenter/player_status_left")->AddComponent<GameRoleStatus>();
    m_RoleStatusRight = Require("Anchor_TopCenter/player_status_right")->AddComponent<GameRoleStatus>();
    // Guided practice hides the panels but keeps their components, so calls that go through
    // GetRoleStatus still find an object.
    if (GlobalData::Get().playMode == GameMode::PlayForGuid) {
        m_RoleStatusLeft->sceneObject()->SetActive(false);
        m_RoleStatusRight->sceneObject()->SetActive(false);
        Require("Anchor_TopCenter/bg_center")->SetActive(false);
    }
}

void GamePlayMultiWindow::OnShow(const ShowData& /*showData*/) {
    ShowGameInfo();
    ShowRoleInfo();
}

void GamePlayMultiWindow::ShowGameInfo() {
    const bool isOnline = GlobalData::Get().playMode == GameMode::PlayWithNetPlayer;
    const Ref<SceneObject> center = Require("Anchor_TopCenter/bg_center");
    center->Require("single_play_info")->SetActive(!isOnline);
    center->Require("net_play_info")->SetActive(isOnline);
    const std::string prize = std::to_string(GamePlayData::Get().totalCoin());
    center->Require<Label>("net_play_info/bg_coin/label_coin")
        ->SetText(UITextTools::AddColorSymbol(prize, UITextTools::kGreen));
}

void GamePlayMultiWindow::ShowRoleInfo() {
    const RoleLook player = RoleLook::OfPlayer();
    const RoleLook opponent = RoleLook::OfOpponent(GlobalData::Get().playMode);
    m_RoleStatusLeft->SetRoleInfo(player.portrait, player.name);
    m_RoleStatusRight->SetRoleInfo(opponent.portrait, opponent.name);
}

void GamePlayMultiWindow::OnUpdateTargetBall(const std::vector<int>& remainTargetBallIds, int playerIndex) {
    GetRoleStatus(playerIndex)->SetTargetBalls(remainTargetBallIds);
}

void GamePlayMultiWindow::OnBallInHole(int /*ballId*/, const std::vector<int>& remainBallIds,
                                       bool /*hasPureBallRemain*/, bool /*hasBlackBallExist*/,
                                       int playerIndex) {
    // This goes through the base's UpdateTargetBall and not straight to OnUpdateTargetBall, so
    // that the remaining balls are filtered and sorted first. The black, for example, stays hidden
    // while another ball is left.
    UpdateTargetBall(remainBallIds, playerIndex);
}

void GamePlayMultiWindow::ShowMenu() {
    UIManager::Instance()->ShowWindow<GameMenuMultiWindow>();
}

} // namespace Game
