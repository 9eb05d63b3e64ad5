#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"
#include "framework/sound/ISoundPlayer.h"

namespace Game {

/// A pool of audio sources, which grows when all are busy and never shrinks.
class SoundSource {
public:
    SoundSource();
    ~SoundSource();

    /// A `maxCount` below 1 means no limit.
    void Init(const Ref<SceneObject>& root, int premadeCount, int maxCount);

    /// False if no source is to be had.
    bool PlayClip2D(const Ref<AudioClip>& clip, float volume);
    bool PlayClip3D(const Ref<AudioClip>& clip, Vec3 position, float volume);

    /// A sound player's source is stopped too, but stays with its player.
    void StopClipAll(const Ref<AudioClip>& clip);
    void StopClipAll(std::string_view clipName);
    void StopAll();

    bool IsPlaying() const { return !m_AudioSourceUsingList.empty(); }
    bool IsSoundPlaying(std::string_view clipName) const;
    int SourceCount() const;

    /// Takes back the sources that have finished.
    void OnUpdate();

    Ref<ISoundPlayer> CreateSoundPlayer(std::string name);
    void StopAndReleaseSoundPlayer(std::string_view name);

private:
    class SoundPlayer;

    Ref<AudioSource> CreateAudioSource() const;
    Ref<AudioSource> PopIdleSource();
    bool PlayClip(const Ref<AudioClip>& clip, std::optional<Vec3> position, float volume);
    void RemoveSoundPlayer(const SoundPlayer& player);
    bool IsHeld(const Ref<AudioSource>& source) const;

    Ref<SceneObject> m_Root;
    int m_MaxCount = 0;
    std::vector<Ref<AudioSource>> m_AudioSourceIdleList;
    std::vector<Ref<AudioSource>> m_AudioSourceUsingList;
    std::vector<std::unique_ptr<SoundPlayer>> m_SoundPlayerList;
};

} // namespace Game
