#include "menus/levels/LevelDetailWindow.h"

#include "data/DataInfoManager.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/scenes/SceneMgr.h"
#include "framework/sound/SoundHelper.h"
#include "framework/util/GameUtil.h"
#include "match/GameHelper.h"
#include "menus/ItemList.h"
#include "menus/levels/LevelNumbers.h"
#include "ui/core/text/UITextTools.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kWordBeatTheClock = 4;
constexpr int kWordMindTheMisses = 5;
constexpr int kWordLevel = 6;
constexpr int kWordTime = 7;
constexpr int kWordGoal = 8;
constexpr int kWordMisses = 45;

constexpr int kEnergyPerLevel = 1;

std::string Highlighted(std::string figure) {
    return UITextTools::AddSymbols(std::move(figure), UITextTools::TextStyle::b, UITextTools::kGreen);
}

} // namespace

UI_WINDOW(LevelDetailWindow, "UI/Prefabs/Panel_LevelDetail");

void LevelDetailWindow::TargetBalls::ShowBalls(const std::vector<BallInfo>& balls) {
    RemoveItems();
    CreateItems(balls);
    RepositionItems();
}

void LevelDetailWindow::TargetBalls::OnCreated() {
    m_Grid = Require<Grid>();
    m_BallPF = Require("PF_Ball");
    m_BallPF->SetActive(false);
}

void LevelDetailWindow::TargetBalls::RemoveItems() {
    for (const Ref<Sprite>& ball : m_BallList) {
        RemoveItem(ball->sceneObject());
    }
    m_BallList.clear();
}

void LevelDetailWindow::TargetBalls::CreateItems(const std::vector<BallInfo>& balls) {
    for (const BallInfo& ball : balls) {
        m_BallList.push_back(AddItem(m_BallPF)->Require<Sprite>());
        m_BallList.back()->SetSpriteName(std::to_string(ball.ballId));
    }
}

void LevelDetailWindow::OnInit() {
    m_LB_Title = Require<Label>("bg/label_title");
    m_LB_Description = Require<Label>("bg/label_description");
    m_SP_Condition = Require<Sprite>("bg/sp_condition");
    m_LB_Condition = Require<Label>("bg/sp_condition/label_condition");
    m_LB_Goal = Require<Label>("bg/sp_target/label_target");
    m_TargeBalls = Require("bg/target_balls")->AddComponent<TargetBalls>();
}

void LevelDetailWindow::OnShow(const ShowData& showData) {
    m_LevelId = showData ? showData->Get<int>("levelId").value_or(0) : 0;
    LoadData(m_LevelId);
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

void LevelDetailWindow::LoadData(int levelId) {
    LocalizationAgent::Of(m_LB_Title)->SetText(kWordLevel, {std::to_string(levelId - kLevelIdBase)});
    const LevelSetInfoDetail* settings =
        DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId);
    if (settings == nullptr) {
        Log::Error("Level {} has no settings", levelId);
        return;
    }
    const bool timed = settings->LevelType() != LevelSetInfoDetail::kShotLimited;
    const std::string limit = timed ? GameUtil::TimeSecondsToString(settings->LevelTimeMax(), false)
                                    : std::to_string(settings->LevelCueMax());
    LocalizationAgent::Of(m_LB_Description)->SetText(timed ? kWordBeatTheClock : kWordMindTheMisses);
    LocalizationAgent::Of(m_LB_Condition)->SetText(timed ? kWordTime : kWordMisses, {Highlighted(limit)});
    m_SP_Condition->SetSpriteName(timed ? "时间icon" : "杆数");
    m_SP_Condition->MakePixelPerfect();
    LoadGoals(levelId);
}

void LevelDetailWindow::LoadGoals(int levelId) {
    std::vector<BallInfo> balls =
        DataInfoManager::Instance()->GetLevelData(levelId, false).value_or(LevelInfo{}).balls;
    std::erase_if(balls, [](const BallInfo& ball) {
        return ball.ballType == BallType::white || ball.ballType == BallType::colored;
    });
    std::ranges::sort(balls, {}, &BallInfo::ballId);
    LocalizationAgent::Of(m_LB_Goal)->SetText(
        kWordGoal, {Highlighted(std::to_string(balls.size())), balls.size() > 1 ? "s" : ""});
    m_TargeBalls->ShowBalls(balls);
}

void LevelDetailWindow::DoClose() {
    const SceneType scene = SceneMgr::Instance()->currentScene()->GetSceneType();
    if (scene == SceneType::Lobby) {
        Hide();
    } else if (scene == SceneType::Game) {
        Hide(Action([] {
            GameHelper::ShowInterstitialAD();
            GameHelper::ExitLevel();
        }));
    }
}

void LevelDetailWindow::DoPlay() {
    const Action start = [levelId = m_LevelId] { GameHelper::StartLevel(levelId, kEnergyPerLevel, true); };
    if (GameHelper::CheckPlayerEnergyForPlay(kEnergyPerLevel)) {
        Hide(start);
    } else {
        start(); // It only offers the energy shop, and the briefing stays.
    }
}

} // namespace Game
