/*
 * Walks the player out of a lost level in two windows. GameLoseWindow states the loss and its
 * GoBack opens GameLoseTryAgainWindow, which receives the same level data through HandOn. That one
 * shows the goal again and either restarts the level or leaves it.
 */
#include "match/end/GameLoseWindow.h"

#include "framework/messages/EventMsgHelper.h"
#include "match/GameHelper.h"
#include "match/LevelBriefing.h"
#include "menus/OpenWindow.h"
#include "menus/shop/BuyEnergyWindow.h"
#include "widgets/Label.h"

namespace Game {

UI_WINDOW(GameLoseWindow, "UI/Prefabs/Panel_GameLose");
UI_WINDOW(GameLoseTryAgainWindow, "UI/Prefabs/Panel_GameLoseTryAgain");

void GameLoseWindow::ShowInfo() {
    Require<Label>("bg/sp_energy_cost/label_energy_cost")->SetText("-1");
}

void GameLoseWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_ok") {
        // Sent before GoBack moves on to the next window; GoBack does not send it itself.
        EventMsgHelper::SendEvent_GameReallyLose();
        SoundHelper::OpenWindow();
        GoBack();
    } else if (clicked->Name() == "btn_add_energy") {
        OpenWindow<BuyEnergyWindow>();
    }
}

void GameLoseWindow::GoBack() {
    Hide(false);
    GameHelper::ShowInterstitialAD();
    UIManager::Instance()->ShowWindow<GameLoseTryAgainWindow>(HandOn());
}

void GameLoseTryAgainWindow::ShowInfo() {
    LevelBriefing::Show(*Body(), Info().LevelId);
}

void GameLoseTryAgainWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_close") {
        SoundHelper::NormalButton();
        GoBack();
    } else if (clicked->Name() == "btn_try_again") {
        SoundHelper::NormalButton();
        // Restarting goes straight to GameHelper, without a Hide from this window.
        GameHelper::ResetCurrentLevel();
    } else if (clicked->Name() == "btn_add_energy") {
        OpenWindow<BuyEnergyWindow>();
    }
}

void GameLoseTryAgainWindow::GoBack() {
    // Leaving the level is handed to Hide as an action instead of being called beside it.
    Hide(Action(&GameHelper::ExitLevel));
}

} // namespace Game
