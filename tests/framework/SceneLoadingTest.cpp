/*
 * Runs scene loads through SceneLoader, steps the game with Do scripts and checks which scene and
 * window are up at chosen times. The fixture starts the game before it adds its listener, so
 * progress holds only what is reported after start-up. LobbyLoader replaces the lobby's loader
 * where a test needs a slow data stage or a bad name. The last test needs no running game and
 * works on a GameSceneConfig alone.
 */
#include "engine/core/Scenes.h"
#include "framework/messages/MessageCenter.h"
#include "framework/scenes/LobbyScene.h"
#include "framework/scenes/SceneMgr.h"
#include "framework/scenes/loading/BaseLoader.h"
#include "framework/scenes/loading/GameSceneConfig.h"
#include "menus/lobby/LobbyWindow.h"
#include "support/GameTest.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

class LobbyLoader : public BaseLoader {
public:
    std::string sceneName = "Lobby";
    int loadedValue = 0;

private:
    std::string GetScaneName() const override { return sceneName; }

    // The two halves add up to 1. With the scene loaded and LoadData having reported 0.5 of its
    // own stage, the total is 0.5 + 0.5 * 0.5 = 0.75.
    float GetProgressWeight(LoadType stage) const override {
        return stage == LoadType::LoadScene || stage == LoadType::LoadData ? 0.5F : 0;
    }

    Routine LoadData(LoadProgressDelegate progressNotify, std::any param) override {
        progressNotify(0.5F);
        // This second keeps the loader in its data stage, so a check at 0.75 s finds the scene
        // active but no window yet. The cast after it throws unless the parameter holds an int.
        co_await Seconds(1);
        loadedValue = std::any_cast<int>(param);
    }
};

class SceneLoading : public GameTest {
protected:
    SceneLoading() {
        Start();
        MessageCenter::Instance()->AddListener(MessageType::SceneLoadingProgress,
                                               {&owner, [this](const MessageEvent& message) {
                                                    progress.push_back(*message.Get<float>("progress"));
                                                }});
    }

    Object owner;
    std::vector<float> progress;
};

TEST_F(SceneLoading, TheLoadingSceneCreepsUpToOneAndHandsTheDataOn) {
    SceneLoader::LoadSceneWithData(SceneType::Lobby, LobbyScene::DataFor(LobbyScene::ShowType::LevelList),
                                   true);
    Do("wait 0.5");
    EXPECT_EQ(Scenes::ActiveName(), "_Loading");
    EXPECT_TRUE(IsShown("GenericLoadingPageWindow"));
    Do("until LevelListWindow 2; wait 1");
    EXPECT_FALSE(IsShown("GenericLoadingPageWindow"));
    // Ends the test on a wrong count, because the next lines index into the vector.
    ASSERT_EQ(progress.size(), 63);
    EXPECT_NEAR(progress[9], 0.16, 1e-5);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(SceneLoading, ALoaderHoldsTheSceneBackUntilAllItsStagesAreDone) {
    const auto loader = std::make_shared<LobbyLoader>();
    SceneLoader::SetLoader(SceneType::Lobby, loader);
    int completions = 0;
    SceneLoader::LoadScene(SceneType::Lobby, true, 7, [&] { ++completions; });
    // Asked for while the first load is still running, this one is ignored: neither its 8 nor its
    // callback shows in the final pair of 7 and 1.
    loader->LoadAsync(8, [&] { ++completions; });
    Do("wait 0.75");
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    EXPECT_FALSE(IsShown("LobbyWindow"));
    EXPECT_EQ(loader->totalProgress(), 0.75);

    Do("until LobbyWindow 3");
    EXPECT_EQ(std::pair(loader->loadedValue, completions), std::pair(7, 1));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
}

TEST_F(SceneLoading, AnUnknownOrEmptySceneNameIsAnErrorAndLoadsNothing) {
    LobbyLoader loader;
    loader.sceneName = "";
    loader.LoadAsync({}, nullptr);
    // Scene names are case-sensitive: the lobby's scene is called Lobby, so this one is unknown.
    SceneLoader::LoadScene("lobby");
    Do("wait 1");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("don't exist! sceneName = lobby"),
                                                   testing::StartsWith("sceneName can't be Null or Empty")));
    EXPECT_TRUE(IsShown("LobbyWindow"));
}

TEST_F(SceneLoading, TheOldWindowsGoWithTheirScene) {
    const Ref<LobbyWindow> lobby = UIManager::Instance()->GetWindow<LobbyWindow>();
    SceneLoader::LoadScene(SceneType::Lobby);
    game->RunFrame();
    EXPECT_FALSE(lobby);
}

TEST_F(SceneLoading, ASceneWaitsOnItsOwnObjectSoThatDeactivatingItEndsTheWait) {
    const Ref<BaseScene> scene = SceneMgr::Instance()->currentScene();
    std::vector<std::string> ran;
    // A negative delay still runs its action. The one-second action is cut off at 0.5 s and does
    // not resume when the object is active again, and a null action has to be harmless.
    scene->DelayDoAction(-1, [&] { ran.emplace_back("at once"); });
    scene->DelayDoAction(1, [&] { ran.emplace_back("stopped"); });
    scene->DelayDoAction(1, nullptr);
    Do("wait 0.5");
    scene->sceneObject()->SetActive(false);
    Do("wait 1");
    scene->sceneObject()->SetActive(true);
    Do("wait 1");
    EXPECT_THAT(ran, testing::ElementsAre("at once"));
}

TEST(GameSceneConfig, EachStageHasOneEntry) {
    GameSceneConfig config;
    config.CreateScene(4)->fogEnable = true;
    EXPECT_TRUE(config.CreateScene(2));
    // A second entry for stage 4, a negative stage and the removal of an absent stage are each
    // refused. The fog flag checked next shows that the refused duplicate did not replace the
    // first entry.
    EXPECT_FALSE(config.CreateScene(4) || config.CreateScene(-1) || config.RemoveScene(3));
    EXPECT_TRUE(config.GetSceneData(4)->fogEnable);
    EXPECT_TRUE(config.RemoveScene(4));
    EXPECT_THAT(config.GetAllStageId(), testing::ElementsAre(2));
}

} // namespace
} // namespace Game
