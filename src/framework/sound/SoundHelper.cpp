/*
 * Maps events of the interface to clip names and plays them as 2D sounds at full volume through
 * `SoundManager`. Values without a sound of their own are ignored.
 */
#include "framework/sound/SoundHelper.h"

#include "framework/sound/SoundManager.h"

namespace Game::SoundHelper {
namespace {

void Play(std::string_view name) {
    SoundManager::Instance()->PlaySound2D(name);
}

} // namespace

void NormalButton() {
    Play(SoundDefine::NormalButton);
}

void OkButton() {
    Play(SoundDefine::OkButton);
}

void CancelButton() {
    Play(SoundDefine::CancelButton);
}

void OpenWindow() {
    Play(SoundDefine::OpenWindow);
}

void CloseWindow() {
    Play(SoundDefine::CloseWindow);
}

void SwitchPage() {
    Play(SoundDefine::SwitchPage);
}

void LevelIsLocked() {
    // Stops the copy that is still sounding, so that repeated taps restart the sound instead of
    // layering it.
    SoundManager::Instance()->StopSound(SoundDefine::Lock);
    Play(SoundDefine::Lock);
}

void Combo(int combo) {
    if (combo == 2) {
        Play(SoundDefine::Clap);
    } else if (combo == 3) {
        Play(SoundDefine::Clap_1);
    } else if (combo > 3) {
        Play(SoundDefine::Clap_2);
    }
}

void Star(int stars) {
    // Other counts, such as 0 or 4, play nothing.
    if (stars == 1 || stars == 3) {
        Play(SoundDefine::Star1_3);
    } else if (stars == 2) {
        Play(SoundDefine::Star2);
    }
}

} // namespace Game::SoundHelper
