/*
 * Runs the SDL_mixer device: lends out channels, keeps loaded clips and limits the final mix. A
 * caller gets a channel from Acquire, sets its levels, plays on it and hands it back with Release.
 * The calls that take a channel do not check m_IsOpen; they rely on the number having come from
 * Acquire, which gives none when the device is closed.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;

/// Channels are mixed this many times too quietly, so that a break's dozen clicks fit into 16 bits.
constexpr float kHeadroom = 2;

/// Gives the headroom back, rounding off what would clip.
void SoftLimit(void* /*unused*/, Uint8* bytes, int size) {
    constexpr float kKnee = 0.7F;
    // The size is in bytes. Left and right samples alternate, and each is limited on its own.
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(bytes), size / sizeof(Sint16))) {
        float level = std::abs(static_cast<float>(sample)) * kHeadroom / SDL_MAX_SINT16;
        if (level > kKnee) {
            // Levels up to 0.7 pass unchanged; above that tanh bends them towards 1 without a jump
            // at the knee. A level of 1 becomes about 0.93, and none exceeds 1, so the cast back
            // to 16 bits cannot overflow.
            level = kKnee + (1 - kKnee) * std::tanh((level - kKnee) / (1 - kKnee));
        }
        sample = static_cast<Sint16>(std::copysign(level * SDL_MAX_SINT16, sample));
    }
}

Uint8 EarLevel(float panTowards) {
    // Panning only dims the far ear: a pan of 0.5 gives 127 on the left and 255 on the right, and
    // a pan of 0 leaves both at 255.
    return static_cast<Uint8>(SDL_MAX_UINT8 * std::clamp(1 + panTowards, 0.0F, 1.0F));
}

} // namespace

Mixer::Mixer() {
    if (World::Options().headless) {
        return;
    }
    m_IsOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (!m_IsOpen) {
        Log::Warning("playing without sound: {}", SDL_GetError());
        // Quitting what never started would also let go of the window's events.
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(&SoftLimit, nullptr);
}

Mixer::~Mixer() {
    if (!m_IsOpen) {
        return;
    }
    // Chunks are freed while the mixer is still open. Entries left null by a failed load are
    // accepted by Mix_FreeChunk.
    for (const auto& [file, chunk] : m_Chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Mixer::Acquire() {
    const auto free = std::ranges::find(m_Taken, false);
    if (!m_IsOpen || free == m_Taken.end()) {
        return std::nullopt;
    }
    *free = true;
    return static_cast<int>(free - m_Taken.begin());
}

void Mixer::Release(int channel) {
    // The sound is halted before the slot is marked free, so the next holder gets a silent
    // channel.
    Mix_HaltChannel(channel);
    m_Taken.at(channel) = false;
}

void Mixer::Play(int channel, const AudioClip& clip, bool loop) {
    // A new entry starts as null and stays so if loading fails, so a bad file is tried and logged
    // once and is silent afterwards.
    const auto [chunk, isNew] = m_Chunks.try_emplace(clip.file);
    if (isNew) {
        chunk->second = Mix_LoadWAV(clip.file.c_str());
        if (chunk->second == nullptr) {
            Log::Error("{}: {}", clip.file.string(), Mix_GetError());
        }
    }
    if (chunk->second != nullptr) {
        Mix_PlayChannel(channel, chunk->second, loop ? -1 : 0);
    }
}

void Mixer::SetLevels(int channel, float volume, float pan) {
    // Full volume is 128 / 2 = 64; SoftLimit doubles the mix again.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / kHeadroom)));
    Mix_SetPanning(channel, EarLevel(-pan), EarLevel(pan));
}

void Mixer::SetPaused(int channel, bool paused) {
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

} // namespace engine
