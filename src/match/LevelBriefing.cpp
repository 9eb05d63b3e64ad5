/*
 * Fills in the panel that introduces a level: its number, its limit and how many balls are to be
 * potted. Show reads the level's settings to tell a clock from an allowance of misses and leaves
 * drawing the limit to ShowLimit. The goals are counted from the layout by Goals, which also
 * serves callers that want the balls themselves.
 */
#include "match/LevelBriefing.h"

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "framework/localization/LocalizationAgent.h"
#include "framework/util/GameUtil.h"
#include "match/MatchInfo.h"
#include "ui/core/text/UITextTools.h"

namespace Game::LevelBriefing {
namespace {

constexpr int kWordBeatTheClock = 4;
constexpr int kWordMindTheMisses = 5;
constexpr int kWordLevel = 6;
constexpr int kWordTime = 7;
constexpr int kWordGoal = 8;
constexpr int kWordMisses = 45;

std::string Highlighted(std::string figure) {
    return UITextTools::AddSymbols(std::move(figure), UITextTools::TextStyle::b, UITextTools::kGreen);
}

} // namespace

void Show(const SceneObject& body, int levelId) {
    const auto label = [&body](std::string_view path) {
        return LocalizationAgent::Of(body.Require<Widget>(path));
    };
    label("label_title")->SetText(kWordLevel, {LevelNumberText(levelId)});
    const LevelSetInfoDetail* settings =
        DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(levelId);
    // The title is already set by now, so without settings the panel has its level number while
    // the other parts stay as they were.
    if (settings == nullptr) {
        Log::Error("Level {} has no settings", levelId);
        return;
    }
    const bool timed = IsTimeLimited(*settings);
    const std::string limit = timed ? GameUtil::TimeSecondsToString(settings->LevelTimeMax())
                                    : std::to_string(settings->LevelCueMax());
    label("label_description")->SetText(timed ? kWordBeatTheClock : kWordMindTheMisses);
    ShowLimit(body.Require<Sprite>("sp_condition"), body.Require<Widget>("sp_condition/label_condition"),
              timed, Highlighted(limit));

    const std::size_t goals = Goals(levelId).size();
    // The second value is the plural ending: empty for 1 goal, "s" for 2.
    label("sp_target/label_target")
        ->SetText(kWordGoal, {Highlighted(std::to_string(goals)), goals > 1 ? "s" : ""});
}

// A level without a layout has no goals. Balls of the types white and colored are left out, and
// the rest are sorted by id, so the result does not depend on their order in the layout.
std::vector<BallInfo> Goals(int levelId) {
    std::vector<BallInfo> balls =
        DataInfoManager::Instance()->GetLevelData(levelId, false).value_or(LevelInfo{}).balls;
    std::erase_if(balls, [](const BallInfo& ball) {
        return ball.ballType == BallType::white || ball.ballType == BallType::colored;
    });
    std::ranges::sort(balls, {}, &BallInfo::ballId);
    return balls;
}

void ShowLimit(const Ref<Sprite>& icon, const Ref<Widget>& label, bool isTimeLimited, std::string amount) {
    // The names are keys to the sprites, not text for the player, and must not be translated.
    icon->SetSpriteName(isTimeLimited ? "时间icon" : "杆数");
    // Has to follow the change of name, since the size is taken from the sprite now set.
    icon->MakePixelPerfect();
    LocalizationAgent::Of(label)->SetText(isTimeLimited ? kWordTime : kWordMisses, {std::move(amount)});
}

} // namespace Game::LevelBriefing
