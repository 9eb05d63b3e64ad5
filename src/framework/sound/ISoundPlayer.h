#pragma once

#include "engine/audio/AudioClip.h"

namespace Game {

/// A sound that its holder controls, such as a loop. It is silent while sound is switched off.
class ISoundPlayer : public engine::Object {
public:
    virtual const std::string& Name() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool Is2D() const = 0;
    virtual void SetIs2D(bool is2D) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play(const engine::Ref<engine::AudioClip>& clip) = 0;
    virtual void Play(std::string_view soundName) = 0;
    virtual void Stop() = 0;

    /// Stops it and gives its source back; references to it turn null.
    virtual void Release() = 0;
};

} // namespace Game
