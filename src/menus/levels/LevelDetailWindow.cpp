/*
 * Presents a level's briefing and goals, and starts the level or backs out of it. OnShow stores
 * the level id, which DoPlay uses later, and passes the goals to a small grid that is rebuilt at
 * every show. What closing means depends on the scene the window was opened in.
 */
#include "menus/levels/LevelDetailWindow.h"

#include "framework/scenes/SceneMgr.h"
#include "framework/sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "match/LevelBriefing.h"
#include "menus/ItemList.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kEnergyPerLevel = 1;

} // namespace

UI_WINDOW(LevelDetailWindow, "UI/Prefabs/Panel_LevelDetail");

// The old balls go first and the layout comes last, so the grid places the new set alone.
void LevelDetailWindow::TargetBalls::ShowBalls(const std::vector<BallInfo>& balls) {
    RemoveItems();
    CreateItems(balls);
    RepositionItems();
}

void LevelDetailWindow::TargetBalls::OnCreated() {
    m_Grid = Require<Grid>();
    m_BallPF = Require("PF_Ball");
    // The template stays hidden and serves only to be copied; AddItem activates the copies.
    m_BallPF->SetActive(false);
}

void LevelDetailWindow::TargetBalls::RemoveItems() {
    for (const Ref<Sprite>& ball : m_BallList) {
        // The item leaves the grid at once, though its destruction comes later, so it takes no
        // place in the new layout.
        RemoveItem(ball->sceneObject());
    }
    m_BallList.clear();
}

void LevelDetailWindow::TargetBalls::CreateItems(const std::vector<BallInfo>& balls) {
    for (const BallInfo& ball : balls) {
        m_BallList.push_back(AddItem(m_BallPF)->Require<Sprite>());
        // Sprites are named after ball ids: id 7 uses the sprite "7".
        m_BallList.back()->SetSpriteName(std::to_string(ball.ballId));
    }
}

void LevelDetailWindow::OnInit() {
    m_TargeBalls = Require("bg/target_balls")->AddComponent<TargetBalls>();
}

void LevelDetailWindow::OnShow(const ShowData& showData) {
    // Missing data or a missing id gives level 0.
    m_LevelId = showData ? showData->Get<int>("levelId").value_or(0) : 0;
    LevelBriefing::Show(*Body(), m_LevelId);
    m_TargeBalls->ShowBalls(LevelBriefing::Goals(m_LevelId));
}

void LevelDetailWindow::OnClickCollider(const Ref<SceneObject>& clicked) {
    if (clicked->Name() == "btn_close") {
        SoundHelper::CloseWindow();
        DoClose();
    } else if (clicked->Name() == "btn_play") {
        SoundHelper::OkButton();
        DoPlay();
    }
}

void LevelDetailWindow::DoClose() {
    const SceneType scene = SceneMgr::Instance()->currentScene()->GetSceneType();
    if (scene == SceneType::Lobby) {
        // In the lobby there is no level to leave, so hiding is enough.
        Hide();
    } else if (scene == SceneType::Game) {
        // In the game scene closing also leaves the level. The advert and the exit are passed to
        // Hide as its follow-up.
        Hide(Action([] {
            GameHelper::ShowInterstitialAD();
            GameHelper::ExitLevel();
        }));
    }
}

void LevelDetailWindow::DoPlay() {
    // The id is copied into the action, so the action does not depend on this window when it runs
    // after the hiding.
    const Action start = [levelId = m_LevelId] { GameHelper::StartLevel(levelId, kEnergyPerLevel, true); };
    if (GameHelper::CheckPlayerEnergyForPlay(kEnergyPerLevel)) {
        Hide(start);
    } else {
        start(); // It only offers the energy shop, and the briefing stays.
    }
}

} // namespace Game
