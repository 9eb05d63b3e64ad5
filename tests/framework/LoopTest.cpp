/*
 * Checks how work is spread over time: actions posted from other threads, delays, coroutines and
 * timers, and how a pause affects them. Callbacks append numbers to a shared list, so one
 * comparison covers both order and count. Nothing happens until frames or seconds are run.
 */
#include "framework/loop/CoroutineController.h"
#include "framework/loop/GameSystem.h"
#include "framework/loop/MainLoop.h"
#include "framework/loop/Timer.h"
#include "framework/scenes/SceneLoader.h"
#include "support/WorldTest.h"

#include <thread>

namespace Game {
namespace {

using testing::ElementsAre;

class Loop : public WorldTest {
protected:
    Action Mark(int mark) {
        return [this, mark] { marks.push_back(mark); };
    }

    Routine EverySecond() {
        for (int second = 0; second < 3; ++second) {
            marks.push_back(second);
            co_await Seconds(1);
        }
    }

    std::vector<int> marks;
    // Destroyed before the marks that the callbacks registered under it write to.
    Object owner;
};

TEST_F(Loop, PostedActionsRunOnceEachEvenIfOneThrows) {
    MainLoop::Init();
    // Joining at once makes sure everything is posted before the frame runs.
    std::jthread([this] {
        MainLoop::DispatchMainQueue(Mark(1));
        MainLoop::DispatchMainQueue([this] {
            // Posted from within a dispatch, this goes behind mark 2 but still runs in the same
            // call. The exception is logged and does not stop the rest.
            MainLoop::DispatchMainQueue(Mark(3));
            throw std::runtime_error("broken");
        });
        MainLoop::DispatchMainQueue(Mark(2));
    }).join();
    RunFrames();
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
    RunFrames();
    EXPECT_EQ(marks.size(), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Loop, APauseHoldsGameTimeUntilTheSceneChanges) {
    const Ref<GameSystem> system = GameSystem::Instance();
    system->onPauseGame.Add(&owner, Mark(1));
    system->onResumeGame.Add(&owner, Mark(3));
    // The flag makes this delay run on real time, so it fires during the pause; the one below
    // waits for game time.
    CoroutineController::Instance()->DelayDoAction(&owner, 1, true, Mark(2));
    CoroutineController::Instance()->DelayDoAction(&owner, 1, Mark(4));
    // Resuming a running game and pausing a paused one do nothing, so marks 1 and 3 appear once.
    system->ResumeGame();
    system->PauseGame();
    system->PauseGame();
    RunSeconds(2);
    WriteAsset("Scenes/Lobby.xml", "<Scene/>");
    SceneLoader::LoadScene(SceneType::Lobby);
    RunSeconds(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4));
}

TEST_F(Loop, AStoppedCoroutineFinishesAfterItsWaitAndCanGoOnLater) {
    const std::shared_ptr<CoroutineInfo> info = CoroutineController::CreateCoroutine(&owner, EverySecond());
    info->onFinished.Add(&owner, Mark(-1));
    EXPECT_TRUE(info->Start());
    EXPECT_FALSE(info->Start());
    // Stopping takes effect when the current one-second wait ends: nothing at 0.9, finished by
    // 1.1. The next Start() goes on with mark 1 instead of beginning again.
    info->Stop();
    RunSeconds(0.9);
    EXPECT_THAT(marks, ElementsAre(0));
    RunSeconds(0.2);
    info->Start();
    info->Pause();
    RunSeconds(5);
    EXPECT_THAT(marks, ElementsAre(0, -1, 1));
    info->Unpause();
    RunSeconds(5);
    EXPECT_THAT(marks, ElementsAre(0, -1, 1, 2, -1));
}

TEST_F(Loop, ATimerCountsWholeSecondsAndCatchesUpAfterAPause) {
    const Ref<Timer> timer = SceneObject::Create("timer")->AddComponent<Timer>();
    timer->StartCountTime(5.2F, {&owner, [this](float left) { marks.push_back(static_cast<int>(left)); }},
                          {&owner, Mark(-1)}, false);
    RunSeconds(6);
    // 5.2 seconds are rounded up, so the count begins at 6.
    EXPECT_THAT(std::exchange(marks, {}), ElementsAre(6, 5, 4, 3, 2, 1, 0, -1));
    EXPECT_EQ(timer->GetRemainTime(), -1);

    // The callbacks of the first call are still in place. Time runs on at scale 0, so 2 and 1 are
    // skipped, and without the false given above the timer is destroyed at its end.
    timer->StartCountTime(3);
    RunFrames();
    Time::SetScale(0);
    RunSeconds(10);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_THAT(marks, ElementsAre(3, 0, -1));
    EXPECT_FALSE(timer);
}

} // namespace
} // namespace Game
