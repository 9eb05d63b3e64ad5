/*
 * Runs the life of a scene: a one-time start, touches, the back key and the saving of preferences.
 * The start comes from the first frame when no loader is at work, otherwise from the loader's
 * completion message, and both ways lead through the same guarded method. That method sets up the
 * touch detector before the scene's own hook, so touch handling is in place when the hook runs.
 */
#include "framework/scenes/BaseScene.h"

#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "framework/input/TouchDetector.h"
#include "framework/messages/MessageCenter.h"
#include "framework/sound/SoundManager.h"
#include "ui/core/dialogs/LoadingPage.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

Routine CallAfterSeconds(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

} // namespace

void BaseScene::OnCreated() {
    // Overrides call this method first, so the windows they preload come after this sweep.
    UIManager::Instance()->DestroyAllWindow();
    MessageCenter::Instance()->AddListener(MessageType::OnSceneLoaderCompleted,
                                           {this, &BaseScene::OnSceneStartMsg});
}

void BaseScene::OnFirstFrame() {
    if (!SceneLoader::IsLoaderLoading()) {
        StartWithPendingData();
    }
}

void BaseScene::OnSceneStartMsg(const MessageEvent& /*message*/) {
    StartWithPendingData();
}

void BaseScene::StartWithPendingData() {
    // The loading scene is only passed through, and leaves the data for the scene it leads to.
    const bool takesData = GetSceneType() != SceneType::Loading;
    // Reading the data also empties the slot, so it is handed over once.
    ExcuteStartScene(takesData ? std::exchange(SceneLoader::sceneContextData(), std::nullopt) : std::nullopt);
}

void BaseScene::ExcuteStartScene(const std::optional<SceneContextData>& data) {
    // The flag is set before the hook runs, so a call made from inside the hook returns here too.
    if (std::exchange(m_IsExcuteStartScene, true)) {
        return;
    }
    InitTouchDetector();
    OnSceneStart(data);
    if (GetSceneType() != SceneType::Loading) {
        LoadingPage::Close();
    }
}

void BaseScene::InitTouchDetector() {
    m_SceneTouchDetector = sceneObject()->FindOrAddComponent<TouchDetector>();
    m_SceneTouchDetector->touchRangeWidget = nullptr;
    m_SceneTouchDetector->ignoredOnUI = true;
    m_SceneTouchDetector->onTouchBegin = {this, &BaseScene::OnSceneTouchBegin};
    m_SceneTouchDetector->onTouchStay = {this, &BaseScene::_onSceneTouchStay};
    m_SceneTouchDetector->onTouchEnd = {this, &BaseScene::OnSceneTouchEnd};
}

void BaseScene::OnSceneTouchBegin(const TouchInfo& touch) {
    OnTouchBegin(touch);
    onTouchBeginCallback(touch);
}

void BaseScene::_onSceneTouchStay(const TouchInfo& touch) {
    OnTouchStay(touch);
    onTouchStayCallback(touch);
}

void BaseScene::OnSceneTouchEnd(const TouchInfo& touch) {
    OnTouchEnd(touch);
    onTouchEndCallback(touch);
}

void BaseScene::OnFrame() {
    if (Input::KeyWentDown(Key::Escape)) {
        OnAndroidBackDown();
    }
}

void BaseScene::OnDestroyed() {
    // The message centre may be gone by the time a scene is torn down.
    if (MessageCenter* messages = MessageCenter::InstanceNotAutoCreate()) {
        messages->RemoveListener(MessageType::OnSceneLoaderCompleted, {this, &BaseScene::OnSceneStartMsg});
    }
    Preferences::Save();
}

void BaseScene::OnAppQuit() {
    Preferences::Save();
}

void BaseScene::CrossFadeMusic(std::string_view music) {
    constexpr float kFadeSeconds = 0.25F;
    SoundManager::Instance()->CrossFadeBGM(music, kFadeSeconds, kFadeSeconds);
}

void BaseScene::DelayDoAction(float delay, Action action) {
    if (action) {
        // A negative delay counts as 0: -2 waits Seconds(0). The routine calls the action
        // unchecked, hence the test above.
        StartRoutine(CallAfterSeconds(std::max(0.0F, delay), std::move(action)));
    }
}

} // namespace Game
