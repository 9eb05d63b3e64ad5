#pragma once

#include "framework/Singleton.h"
#include "framework/sound/SoundDefine.h"
#include "framework/sound/SoundSource.h"

namespace Game {

/// One piece of music with fades, and any number of short sounds. Clips go by the names of `SoundDefine`.
class SoundManager final : public ComponentSingleton<SoundManager> {
public:
    /// When a sound that is asked for starts: at once, with the manager's frame, or after all frames.
    enum class PlayMode { Immediate, Frame, LateFrame };

    /// A clip, or the name of one.
    struct Sound {
        Sound(Ref<AudioClip> given) : clip(std::move(given)) {}
        Sound(const std::convertible_to<std::string_view> auto& name)
            : clip(Instance()->GetAudioClip(name)) {}

        Ref<AudioClip> clip;
    };

    /// Null for an empty name, and for an unknown one, which is not logged.
    Ref<AudioClip> GetAudioClip(std::string_view name);

    /// A clip, or any clip of its name, plays at most once a frame. False only for a missing clip, even while
    /// sound is off.
    bool PlaySound2D(const Sound& sound, float volume = 1);
    bool PlaySound3D(const Sound& sound, Vec3 position, float volume = 1);

    void StopSound(const Sound& sound) { m_SoundSource.StopClipAll(sound.clip); }
    void StopAllSound() { m_SoundSource.StopAll(); }
    bool IsSoundPlaying(std::string_view name) const { return m_SoundSource.IsSoundPlaying(name); }

    bool IsSoundOn() const { return m_IsSoundOn; }
    void EnableSound() { m_IsSoundOn = true; }
    void DisableSound();

    /// The player holds a source until it is released.
    Ref<ISoundPlayer> CreateSoundPlayer(std::string name = {});
    void StopAndReleaseSoundPlayer(std::string_view name) { m_SoundSource.StopAndReleaseSoundPlayer(name); }

    /// Music loops. Fades run in game time, so they stand still during a pause. False for a missing clip.
    bool PlayBGM(const Sound& music, float volume = 1);
    bool PlayBGMFadeIn(const Sound& music, float fadeInSeconds, float volume = 1, Action onFinish = nullptr);
    void CrossFadeBGM(const Sound& music, float fadeOutSeconds, float fadeInSeconds, float volume = 1);
    void StopBGM(bool clearClip = false);
    void StopBGMFadeOut(float fadeOutSeconds, Action onFinish = nullptr);
    void CheckFadeCoroutineAndStop() { m_CurrentBGMFadeCoroutine.Stop(); }

    void SetBGMVolume(float volume) { m_BGM->SetVolume(volume); }
    bool IsBGMPlaying() const { return m_BGM->IsPlaying(); }

    /// Switching the music on again starts the current piece from its beginning.
    void EnableBGM();
    void DisableBGM();

    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct SoundPlayInfo {
        Ref<AudioClip> clip;
        std::optional<Vec3> position; ///< Of a 3D sound.
        float volume = 1;
    };

    void OnInit() override;
    void InitAudioSource();
    void LoadSounds();
    Ref<SceneObject> ClaimChild(const std::string& name) const;

    bool Request(const SoundPlayInfo& request);
    void Play(const SoundPlayInfo& request);
    void FinishRequests();

    void StartFade(float toVolume, float seconds, Action onFinish);
    Routine Fade(float toVolume, float seconds, Action onFinish);

    std::map<std::string, Ref<AudioClip>, std::less<>> m_AudioClipsDic;
    Ref<AudioSource> m_BGM;
    SoundSource m_SoundSource;
    std::vector<SoundPlayInfo> m_SoundPlayList; ///< This frame's requests.
    PlayMode m_PlayMode = PlayMode::Immediate;
    bool m_IsBGMOn = true;
    bool m_IsSoundOn = true;
    RoutineHandle m_CurrentBGMFadeCoroutine;
};

} // namespace Game
