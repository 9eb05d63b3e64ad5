#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <map>
#include <optional>

struct Mix_Chunk;

namespace engine {

/// The sound device, for `AudioSource` alone. In a headless run, or without a device, it has no channels to
/// give and the game plays on in silence.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// A channel that is the caller's until it is released.
    std::optional<int> Acquire();
    void Release(int channel);

    void Play(int channel, const AudioClip& clip, bool loop);
    /// Volume from 0 to 1; pan from -1, left, to 1, right.
    void SetLevels(int channel, float volume, float pan);
    void SetPaused(int channel, bool paused);

private:
    static constexpr int kChannels = 64;

    bool m_IsOpen = false;
    std::array<bool, kChannels> m_Taken{};
    std::map<std::filesystem::path, Mix_Chunk*> m_Chunks;
};

} // namespace engine
