/*
 * Plays a clip by borrowing a Mixer channel and noting when the clip will end. Play first calls
 * Stop, which returns any channel still held. IsPlaying looks at m_EndTime alone, so a source that
 * got no channel still counts as playing and still raises Started.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// So far from the middle, in world units, a sound is in one ear only.
constexpr float kFullPanDistance = 24;

struct AudioEvents {
    Event<const AudioClip&> started;
};

} // namespace

ENGINE_COMPONENT(AudioSource);

Event<const AudioClip&>& AudioSource::Started() {
    return PerRun<AudioEvents>().started;
}

void AudioSource::Describe(Fields& fields) {
    fields.Custom("clip", clip, &AudioClip::ParsePath);
    fields("volume", m_Volume);
    fields("loop", loop);
    fields("playOnCreate", playOnCreate);
    fields("spatialBlend", spatialBlend);
}

void AudioSource::OnActivated() {
    if (playOnCreate) {
        Play();
    }
}

void AudioSource::OnAppPause(bool paused) {
    if (m_Channel) {
        PerRun<Mixer>().SetPaused(*m_Channel, paused);
    }
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // A 3 second clip started at real time 10 ends at 13. A loop gets an infinite end, so only
    // Stop ends it.
    m_EndTime = loop ? HUGE_VAL : Time::RealNow() + clip->seconds;
    m_Channel = PerRun<Mixer>().Acquire();
    if (m_Channel) {
        // Levels go first, because the channel may still carry those of its previous holder.
        ApplyLevels();
        PerRun<Mixer>().Play(*m_Channel, *clip, loop);
        // A channel starts unpaused, so a clip begun while the app is paused must be held here.
        OnAppPause(World::IsAppPaused());
    }
    Started()(*clip);
}

void AudioSource::Stop() {
    m_EndTime = 0;
    if (m_Channel) {
        PerRun<Mixer>().Release(*m_Channel);
        m_Channel.reset();
    }
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < m_EndTime;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyLevels();
}

void AudioSource::ApplyLevels() const {
    if (m_Channel) {
        // With spatialBlend 1, an object at x = 12 gives a pan of 0.5. The position is read only
        // here, so a moving object keeps its pan until the next Play or SetVolume.
        const float pan = spatialBlend * transform()->Position().x / kFullPanDistance;
        PerRun<Mixer>().SetLevels(*m_Channel, m_Volume, pan);
    }
}

} // namespace engine
