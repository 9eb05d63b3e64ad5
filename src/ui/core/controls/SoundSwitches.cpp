/*
 * Ties two on/off switches to the sound manager and the stored settings. A click travels from the
 * switch through its state event to a handler here, which applies the state, stores it and plays
 * the button sound. Refreshing goes the other way, from the stored settings to the switches.
 */
#include "ui/core/controls/SoundSwitches.h"

#include "data/GlobalData.h"
#include "framework/sound/SoundHelper.h"
#include "framework/sound/SoundManager.h"
#include "ui/core/controls/UIButtonTargetEnableCtrl.h"

namespace Game::SoundSwitches {
namespace {

void OnMusicSwitch(bool isOn) {
    isOn ? SoundManager::Instance()->EnableBGM() : SoundManager::Instance()->DisableBGM();
    Log::Info("music is {}", isOn ? "on" : "off");
    GlobalData::SetIsBGMEnable(isOn);
    SoundHelper::NormalButton();
}

void OnSoundSwitch(bool isOn) {
    isOn ? SoundManager::Instance()->EnableSound() : SoundManager::Instance()->DisableSound();
    Log::Info("sound is {}", isOn ? "on" : "off");
    GlobalData::SetIsSoundEnable(isOn);
    // Comes after the switch, so the click sound is asked for under the new setting.
    SoundHelper::NormalButton();
}

} // namespace

void Connect(const Ref<SceneObject>& musicSwitch, const Ref<SceneObject>& soundSwitch) {
    musicSwitch->Require<UIButtonTargetEnableCtrl>()->onStateChanged.Set(musicSwitch, &OnMusicSwitch);
    soundSwitch->Require<UIButtonTargetEnableCtrl>()->onStateChanged.Set(soundSwitch, &OnSoundSwitch);
}

void Refresh(const Ref<SceneObject>& musicSwitch, const Ref<SceneObject>& soundSwitch) {
    // This setter does not raise the state event, so a refresh neither stores the settings again
    // nor makes a sound.
    musicSwitch->Require<UIButtonTargetEnableCtrl>()->SetIsTargetEnable(GlobalData::IsBGMEnable());
    soundSwitch->Require<UIButtonTargetEnableCtrl>()->SetIsTargetEnable(GlobalData::IsSoundEnable());
}

} // namespace Game::SoundSwitches
