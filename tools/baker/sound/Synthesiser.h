#pragma once

#include "baker/sound/Recipe.h"

namespace baker::sound {

constexpr int kSampleRate = 44100;

/// One channel; full scale is 1.
using Samples = std::vector<float>;

/// The finished clip at its loudness: one channel, or left and right. Throws for a silent clip.
std::vector<Samples> Render(const Clip& clip);

/// A 16-bit WAV file.
std::string EncodeWav(const std::vector<Samples>& channels);

} // namespace baker::sound
