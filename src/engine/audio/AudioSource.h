#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineComponent.h"
#include "engine/core/Event.h"

#include <optional>

namespace engine {

/// Plays one clip at a time. Whether it is playing follows the engine's real time and not the device, so the
/// game behaves the same with or without one.
class AudioSource : public EngineComponent {
public:
    /// Raised whenever any source starts. Tests listen here.
    static Event<const AudioClip&>& Started();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
    void OnAppPause(bool paused) override;

    /// From the start. Nothing plays without a clip or on an inactive object.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    /// These take effect at the next `Play`.
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnCreate = false;
    float spatialBlend = 0; ///< At 1 the sound comes from the side of the table where the object is.

private:
    void ApplyLevels() const;

    float m_Volume = 1;
    double m_EndTime = 0;
    std::optional<int> m_Channel;
};

} // namespace engine
