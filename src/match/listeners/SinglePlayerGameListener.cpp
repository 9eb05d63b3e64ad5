/*
 * Runs an arcade level: table events update the heads-up window, and points reach the shown score
 * when the stars that carry them land. `m_AwardedScore` therefore runs ahead of the display, and
 * `m_Corrections` tells arriving stars whether the score was put right after they took off. The
 * end of a game splits into a win, a first loss that leads to the relive window, and a loss after
 * a relive. Questions about leaving or restarting share `Ask`, which pairs the pause with its
 * release.
 */
#include "match/listeners/SinglePlayerGameListener.h"

#include "data/GlobalData.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/loop/GameSystem.h"
#include "framework/messages/EventMsgHelper.h"
#include "framework/scenes/LobbyScene.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/GameUtil.h"
#include "guides/GuideHelper.h"
#include "match/GameHelper.h"
#include "match/MatchInfo.h"
#include "match/end/GameLoseReliveWindow.h"
#include "match/end/GameLoseWindow.h"
#include "match/end/GameWinWindow.h"
#include "match/hud/GamePlaySingleWindow.h"
#include "match/pause/Confirmations.h"
#include "match/score/NumEffWindow.h"
#include "services/analytics/StatisticsHelper.h"
#include "table/GameResponse.h"
#include "ui/core/dialogs/MessageBox.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kWordNoEnergy = 59;

constexpr int kPointsPerStar = 100;
constexpr int kBonusSecondsPerStar = 10;
constexpr int kBonusStarsPerShot = 2;
constexpr float kSmallStarSeconds = 1;
constexpr float kBigStarSeconds = 0.5F;
constexpr float kBonusCountSeconds = 1.2F;

struct Lesson {
    int levelId;
    int round;
    int guideId;
};

// A level may have lessons in more than one round, as 10003 has, so an entry is matched on both
// level and round.
constexpr std::array kLessons{
    Lesson{10001, 1, 20001}, Lesson{10002, 1, 20005}, Lesson{10003, 1, 20007},
    Lesson{10003, 2, 20025}, Lesson{10006, 1, 20009}, Lesson{10009, 1, 20010},
    Lesson{10013, 1, 20015}, Lesson{10017, 1, 20020}, Lesson{10041, 1, 20008},
};

/// This one waits, from its round on, until only the black is left to pot.
constexpr Lesson kBlackBallLesson{10002, 2, 20006};

// Called at the start of a round with the balls still on the table. The fixed lessons need the
// exact round, while the black ball lesson accepts its round or a later one: on level 10002 it can
// start in round 4 if the last solid went down in round 3.
void StartLesson(int levelId, int round, const std::vector<int>& ballIds) {
    for (const Lesson& lesson : kLessons) {
        if (lesson.levelId == levelId && lesson.round == round) {
            GuideHelper::PlayGuide(lesson.guideId);
        }
    }
    // An empty list passes the first test, so the second one makes sure that the black is really
    // still there.
    const bool isBlackNext =
        std::ranges::none_of(ballIds, IsSolid) && std::ranges::count(ballIds, kBlackBallId) > 0;
    if (levelId == kBlackBallLesson.levelId && round >= kBlackBallLesson.round && isBlackNext) {
        GuideHelper::PlayGuide(kBlackBallLesson.guideId);
    }
}

// For amounts from zero up and a positive unit. 250 points at 100 a star give (250 + 99) / 100 = 3
// stars, 200 give 2, and 0 gives 0.
int DivideRoundingUp(int amount, int unit) {
    return (amount + unit - 1) / unit;
}

Ref<GamePlaySingleWindow> Display() {
    return UIManager::Instance()->GetWindow<GamePlaySingleWindow>(true);
}

// Looked up from the current level's settings at every call, so there is no copy to keep in step.
// It decides whether the allowance is shown as seconds or as a count.
bool IsTimeLevel() {
    return IsTimeLimited(SettingsOfLevel(CurrentLevel().id));
}

/// Seconds or misses, whichever the level counts.
void ShowAllowance(int amount) {
    if (IsTimeLevel()) {
        Display()->SetRemainTime(amount);
    } else {
        Display()->SetRemainCueCount(amount);
    }
}

// `count` is the number of stars in the effect, not the level's star rating. `from` must be a
// position in the UI's world, since the target is the thumb of the score bar.
void FlyStars(Vec3 from, int count, StarEffType type, float seconds, Action onArrival) {
    UIManager::Instance()->GetWindow<NumEffWindow>(true)->ShowStarEff(
        from, Display()->ScorePanel()->ScroeBarThumb(), count, type, std::move(onArrival), seconds);
}

template <class Window>
void ShowEndWindow(const LevelEndInfo& info, std::string_view sound) {
    UIManager::Instance()->ShowWindow<Window>(UIWindowContextData().With("info", info));
    SoundManager::Instance()->PlaySound2D(sound);
}

} // namespace

// Without a table there is nothing to go back to, so the answer is false.
bool SinglePlayerGameListener::CanGoBackLastCueState() const {
    const Ref<GameResponse> table = GameResponse::Instance();
    return table && table->CanGoBackLastCueState();
}

bool SinglePlayerGameListener::GoBakLastCueState() {
    const Ref<GameResponse> table = GameResponse::Instance();
    return table && table->GoBakLastCueState();
}

// Setting `m_HasRelived` makes the next loss end in `GameLoseWindow` instead of offering another
// relive. Without a table nothing changes and the result is false.
bool SinglePlayerGameListener::Relive() {
    const Ref<GameResponse> table = GameResponse::Instance();
    if (!table) {
        return false;
    }
    // The state stays `Lose` while the relived game goes on: the back key looks for an end window then, and
    // finding none does nothing.
    m_HasRelived = true;
    table->ReStartGame(CurrentLevel());
    return true;
}

// The quit event goes out before the question is hidden; `ExitLevel` is handed to `HideWindow` as
// its action instead of being called directly.
void SinglePlayerGameListener::AskLeaveGame(bool animate, bool pauseGame) {
    Ask("quit", animate, pauseGame, [this] {
        EventMsgHelper::SendEvent_OnGameManualQuit();
        UIManager::Instance()->HideWindow<Quit_or_Reset_RemindWindow>(Action([this] { ExitLevel(); }));
    });
}

// Energy is checked when the player confirms, not when the question opens. If it falls short, a
// notice appears and neither the retry event nor the restart happens.
void SinglePlayerGameListener::AskResetGame(bool animate, bool pauseGame) {
    Ask("reset", animate, pauseGame, [this] {
        if (GameHelper::CheckPlayerEnergyForPlay(1)) {
            EventMsgHelper::SendEvent_OnGameManualRetry();
            ResetLevel();
        } else {
            MessageBox::ShowNotice(LocalizationManager::GetWordMsgByID(kWordNoEnergy));
        }
    });
}

void SinglePlayerGameListener::Ask(std::string_view type, bool animate, bool pauseGame, Action onConfirm) {
    const Ref<UIManager> manager = UIManager::Instance();
    // This check comes before the pause: if the question could not open, neither of its buttons
    // would be there to lift the pause again.
    if (!manager->CanShowWindow<Quit_or_Reset_RemindWindow>()) {
        return;
    }
    if (pauseGame) {
        GameSystem::Instance()->PauseGame();
    }
    // Both answers lift the pause before anything else, so the action that leaves or restarts the
    // level does not have to deal with it.
    const auto confirm = [pauseGame, onConfirm = std::move(onConfirm)] {
        EndQuestionPause(pauseGame);
        onConfirm();
    };
    // The question window does not hide itself, so the cancel action has to do it.
    const auto cancel = [pauseGame, manager] {
        EndQuestionPause(pauseGame);
        manager->HideWindow<Quit_or_Reset_RemindWindow>();
    };
    manager->ShowWindow<Quit_or_Reset_RemindWindow>(animate, UIWindowContextData()
                                                                 .With("type", std::string(type))
                                                                 .WithAction("ok", confirm)
                                                                 .WithAction("no", cancel));
}

void SinglePlayerGameListener::ExitLevel() {
    m_CurrentGameState = GameState::Exit;
    SceneLoader::LoadSceneWithData(SceneType::Lobby, LobbyScene::DataFor(LobbyScene::ShowType::LevelList));
}

void SinglePlayerGameListener::ResetLevel() {
    GameHelper::StartLevel(GetCurrentLevelId(), 1, true);
}

int SinglePlayerGameListener::GetCurrentLevelId() const {
    return CurrentLevel().id;
}

void SinglePlayerGameListener::OnStartRound(const GameRoundInfo& roundInfo) {
    // A foul takes the shot's points back and may return the black, and no event tells of either.
    const std::optional<LevelInfo> table = GameResponse::Instance()->SaveProgress();
    // Compared with the awarded score, not the shown one, so stars still in flight do not look
    // like a difference. If 300 was awarded and a foul leaves 200 on the table, the display is set
    // to 200.
    if (table && table->CueScore != m_AwardedScore) {
        CorrectScore(table->CueScore);
    }
    // The balls are read from the table again rather than kept from the last pot, so that a
    // returned black is listed.
    const std::vector<int> ballIds = BallIds(GetGameRuntimeInfo()->bc);
    Display()->UpdateTargetBall(ballIds, 0);
    StartLesson(GetCurrentLevelId(), roundInfo.Round, ballIds);
}

void SinglePlayerGameListener::OnTimeUpdate(int remainSeconds, int passSeconds) {
    Display()->SetRemainTime(remainSeconds);
    PlayCountdownSound(remainSeconds, passSeconds);
}

void SinglePlayerGameListener::OnGameRound(const GameRoundInfo& roundInfo) {
    // In a time level the allowance label holds the seconds, which a count would overwrite.
    if (!IsTimeLevel()) {
        Display()->SetRemainCueCount(roundInfo.CueNumber);
    }
    AnnounceRoundEnd();
}

// `Cur_Score` decides whether stars fly and how many: 150 makes 2 small ones. `Score` and `Start`
// are what the display receives on their arrival.
void SinglePlayerGameListener::OnBallInHole(const BallInHoleInfo& info) {
    Display()->BallIsInHole(info.BallId, BallIds(info.ballControllers), 0);
    if (info.Cur_Score > 0) {
        FlyStars(GameUtil::TransformWorldPos_To_UIWorldPos(info.holleWorldPos),
                 DivideRoundingUp(info.Cur_Score, kPointsPerStar), StarEffType::Small, kSmallStarSeconds,
                 AwardScore(info.Score, info.Start));
    }
}

// Brings allowance, score and balls back to the state of the given table. Going through
// `CorrectScore` also keeps stars from the undone shot from putting their score back.
void SinglePlayerGameListener::OnGameRefreshFallBack(const LevelInfo& table) {
    ShowAllowance(IsTimeLevel() ? table.Cuetime : table.CueNumber);
    CorrectScore(table.CueScore);
    Display()->UpdateTargetBall(BallIds(table), 0);
}

void SinglePlayerGameListener::OnShowAimLine(bool isShow) {
    Display()->SetBallAimLineActive(isShow);
}

void SinglePlayerGameListener::OnDrawAimLine(const IBallAimData& data) {
    Display()->SetBallAimLineData(data);
}

// The score is recorded at once, the display changes on arrival. The action holds the value
// `m_Corrections` has now: if it was 2 and a correction has made it 3 by the time the stars land,
// the update is skipped. `WhileAlive` ties the action to this listener.
Action SinglePlayerGameListener::AwardScore(int score, int starCount) {
    m_AwardedScore = score;
    return WhileAlive(this, [this, score, starCount, corrections = m_Corrections] {
        if (corrections == m_Corrections) {
            Display()->UpdateScore(score, starCount, true);
        }
    });
}

void SinglePlayerGameListener::CorrectScore(int score) {
    // Outdates the actions that `AwardScore` has handed out so far; those made from here on carry
    // the new number.
    ++m_Corrections;
    m_AwardedScore = score;
    Display()->UpdateScore(score, false);
}

// The base class goes first, as its contract asks. The state is set right away, while the windows
// wait for `kEndDelay`; the delayed calls hold their own copy of `info`.
void SinglePlayerGameListener::OnGameEnd(const LevelEndInfo& info) {
    GameListener::OnGameEnd(info);
    m_CurrentGameState = info.isWin ? GameState::Win : GameState::Lose;
    Display()->UpdateTargetBall(BallIds(info.ballControllers), 0);

    const auto afterDelay = [this](Action action) { CallAfter(this, Seconds(kEndDelay), std::move(action)); };
    if (info.isWin) {
        GlobalData::Get().last_passed_levelId = info.LevelId;
        StatisticsHelper::SendGetStar(info.LevelId, info.Start);
        StatisticsHelper::SendLevelFinish(info.LevelId, true);
        afterDelay([this, info] { PlayWinSequence(info); });
    } else if (m_HasRelived) {
        StatisticsHelper::SendLevelFinish(info.LevelId, false);
        afterDelay([info] { ShowEndWindow<GameLoseWindow>(info, SoundDefine::LoseGame); });
    } else {
        afterDelay([info] { ShowEndWindow<GameLoseReliveWindow>(info, SoundDefine::LoseGame); });
    }
}

// Starts `kEndDelay` after the win, and the win window follows after the same delay again, two
// seconds from the end of the game in all.
void SinglePlayerGameListener::PlayWinSequence(const LevelEndInfo& info) {
    // What is left of the allowance counts down while it flies to the score as stars.
    const int left = IsTimeLevel() ? info.Left_Time : info.Left_Cue;
    // 25 seconds left give (25 + 9) / 10 = 3 big stars; 4 shots left give 4 * 2 = 8.
    const int starCount =
        IsTimeLevel() ? DivideRoundingUp(left, kBonusSecondsPerStar) : left * kBonusStarsPerShot;
    // The cast drops the fraction, so the label steps through whole numbers: 3.9 shows as 3.
    tween::Value(this, static_cast<float>(left), 0.0F, kBonusCountSeconds,
                 [](float amount) { ShowAllowance(static_cast<int>(amount)); });
    FlyStars(Display()->ConditionLabelPosition(), starCount, StarEffType::Big, kBigStarSeconds,
             AwardScore(info.Score, info.Start));
    CallAfter(this, Seconds(kEndDelay), [info] { ShowEndWindow<GameWinWindow>(info, SoundDefine::WinGame); });
}

} // namespace Game
