#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace baker::sound {

/// One oscillator or band of noise with its envelope. Times are in seconds.
struct Layer {
    bool isNoise = false;
    double ratio = 1; ///< Frequency as a multiple of the note's pitch.
    double hz = 0;    ///< A fixed frequency, which then holds over `ratio`.
    double gain = 1;
    double delay = 0; ///< Silence before the layer starts.
    double attack = 0.001;
    double decay = 0.1;   ///< Time in which the layer falls to 1/e.
    double release = 0.1; ///< The same, once a note with a length is let go.
    double glide = 1;     ///< The frequency starts at this multiple and settles in about `glideTime`.
    double glideTime = 0.05;
    double q = 1;  ///< Noise: how narrow the band is.
    double fm = 0; ///< Tone: modulation index, which adds overtones and fades in `fmDecay`.
    double fmRatio = 1;
    double fmDecay = 1;
    double tremolo = 0; ///< Depth, from 0 to 1.
    double tremoloHz = 5;
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
};

struct Note {
    const Instrument* instrument = nullptr;
    double hz = 0;
    double start = 0;  ///< Seconds.
    double length = 0; ///< Seconds until it is let go; 0 lets it ring out.
    double gain = 1;
    double pan = 0; ///< From -1, left, to 1, right.
};

struct Clip {
    std::string name;
    std::string origin; ///< File and line, for messages.
    std::vector<Note> notes;
    double loudness = -20; ///< dB of the loudest 0.3 s.
    double peak = -3;      ///< dB that no sample passes; a clip that would is made quieter.
    double room = 0;       ///< Share of reverberation.
    double loop = 0;       ///< Seconds; what rings past the end is folded back onto the start.
    bool stereo = false;
};

/// Not copyable, because the notes point at the instruments.
struct Recipe {
    Recipe() = default;
    Recipe(Recipe&&) noexcept = default;

    std::deque<Instrument> instruments;
    std::vector<Clip> clips;
};

/// Reads the language of docs/sounds.md. Throws with `fileName` and the line on any mistake.
Recipe ParseRecipe(std::string_view text, const std::string& fileName);

} // namespace baker::sound
