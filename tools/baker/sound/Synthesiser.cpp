#include "baker/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace baker::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSilence = 3e-4; // -70 dB
constexpr double kRoomTailSeconds = 1.6;
constexpr double kLoudnessWindowSeconds = 0.3;
constexpr double kHighestHz = 18000;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// The factor a sample that brings a value down to 1/e in `seconds`.
double FallPerSample(double seconds) {
    return std::exp(-1 / (seconds * kSampleRate));
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// sin(2 pi turns), from a table: the music needs tens of millions of them.
double Sine(double turns) {
    constexpr std::int64_t kSize = 1 << 14;
    static const auto kTable = [] {
        std::array<float, kSize> table{};
        for (std::size_t index = 0; index < table.size(); ++index) {
            table[index] = static_cast<float>(std::sin(2 * kPi * static_cast<double>(index) / kSize));
        }
        return table;
    }();
    return kTable[static_cast<std::int64_t>(turns * kSize) & (kSize - 1)];
}

/// White noise through a state-variable band-pass, about as loud as a tone whatever its width.
class NoiseBand {
public:
    NoiseBand(double q, unsigned seed) : m_Damping(1 / q), m_Random(seed) {}

    void Tune(double hz) {
        m_Step = std::tan(kPi * std::min(hz, kHighestHz) / kSampleRate);
        m_Scale = std::sqrt(m_Damping / m_Step);
    }

    double Next() {
        const double white = static_cast<double>(m_Random()) / std::minstd_rand::max() * 2 - 1;
        const double band = (m_Band + m_Step * (white - m_Low)) / (1 + m_Step * (m_Step + m_Damping));
        m_Low += 2 * m_Step * band;
        m_Band = 2 * band - m_Band;
        return band * m_Scale;
    }

private:
    double m_Damping;
    std::minstd_rand m_Random;
    double m_Step = 0;
    double m_Scale = 0;
    double m_Band = 0;
    double m_Low = 0;
};

void AddLayer(Samples& out, const Layer& layer, const Note& note, unsigned seed) {
    const double hz = layer.hz > 0 ? layer.hz : layer.ratio * note.hz;
    if (hz > kHighestHz) {
        return;
    }
    const std::size_t first = ToSamples(layer.delay);
    const std::size_t letGo = note.length > 0 ? ToSamples(note.length) : SIZE_MAX;
    const double decay = FallPerSample(layer.decay);
    const double release = FallPerSample(layer.release);
    const double settle = FallPerSample(layer.glideTime);
    const double fmDecay = FallPerSample(layer.fmDecay);
    constexpr std::size_t kRetuneEvery = 32;

    NoiseBand noise(layer.q, seed);
    double level = 1;
    double bend = layer.glide - 1;
    double fmTurns = layer.fm / (2 * kPi);
    double phase = 0;
    for (std::size_t index = 0; level > kSilence; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        double value = 0;
        if (layer.isNoise) {
            if (index % kRetuneEvery == 0) {
                noise.Tune(hz * (1 + bend));
            }
            value = noise.Next();
        } else {
            value = Sine(phase + fmTurns * Sine(phase * layer.fmRatio));
            phase += hz * (1 + bend) / kSampleRate;
        }
        value *= std::min(time / layer.attack, 1.0) * (1 - layer.tremolo * Sine(time * layer.tremoloHz));

        if (first + index >= out.size()) {
            out.resize(first + index + 1);
        }
        out[first + index] += static_cast<float>(value * level * layer.gain);

        level *= (time < layer.attack ? 1 : decay) * (index < letGo ? 1 : release);
        // Left to shrink for ever, these two would reach the slow denormal numbers.
        bend = std::abs(bend) > kSilence ? bend * settle : 0;
        fmTurns = fmTurns > kSilence ? fmTurns * fmDecay : 0;
    }
}

std::vector<Samples> MixNotes(const Clip& clip) {
    // Music repeats its notes, so each is synthesised once.
    std::map<std::tuple<const Instrument*, double, std::size_t>, Samples> known;
    std::vector<Samples> channels(clip.stereo ? 2 : 1);
    unsigned seed = 0;
    for (const Note& note : clip.notes) {
        Samples& sound = known[{note.instrument, note.hz, ToSamples(note.length)}];
        if (sound.empty()) {
            for (const Layer& layer : note.instrument->layers) {
                AddLayer(sound, layer, note, ++seed * 7919);
            }
        }
        const std::size_t start = ToSamples(note.start);
        for (std::size_t side = 0; side < channels.size(); ++side) {
            const double share = clip.stereo ? std::sqrt(side == 0 ? 1 - note.pan : 1 + note.pan) : 1;
            const auto gain = static_cast<float>(note.gain * share);
            Samples& channel = channels[side];
            channel.resize(std::max(channel.size(), start + sound.size()));
            for (std::size_t index = 0; index < sound.size(); ++index) {
                channel[start + index] += gain * sound[index];
            }
        }
    }
    return channels;
}

/// Damped echoes side by side, smeared by two all-pass filters. `offset` makes each ear's room differ.
void AddRoom(Samples& channel, float share, std::size_t offset) {
    constexpr float kFeedback = 0.8F;
    constexpr float kBrightness = 0.45F;
    constexpr float kAboveDenormals = 1e-15F;
    channel.resize(channel.size() + ToSamples(kRoomTailSeconds));

    Samples wet(channel.size());
    for (const std::size_t delay : {1123, 1289, 1427, 1559, 1699, 1873}) {
        Samples line(delay + offset);
        float damped = 0;
        for (std::size_t index = 0, at = 0; index < channel.size();
             ++index, at = at + 1 < line.size() ? at + 1 : 0) {
            wet[index] += line[at];
            damped += kBrightness * (line[at] - damped);
            line[at] = channel[index] + kFeedback * damped + kAboveDenormals;
        }
    }
    for (const std::size_t delay : {523, 211}) {
        Samples line(delay + offset);
        for (std::size_t index = 0, at = 0; index < wet.size();
             ++index, at = at + 1 < line.size() ? at + 1 : 0) {
            const float delayed = line[at];
            line[at] = wet[index] + delayed / 2;
            wet[index] = delayed - line[at] / 2;
        }
    }
    for (std::size_t index = 0; index < channel.size(); ++index) {
        channel[index] += wet[index] * share / 4;
    }
}

void FoldIntoLoop(Samples& channel, std::size_t length) {
    for (std::size_t index = length; index < channel.size(); ++index) {
        channel[index % length] += channel[index];
    }
    channel.resize(length);
}

/// The gain that brings the channel to the clip's loudness without passing its peak.
double LevellingGain(const Samples& channel, const Clip& clip) {
    const std::size_t window = ToSamples(kLoudnessWindowSeconds);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t index = 0; index < channel.size(); ++index) {
        const double leaving = index < window ? 0 : channel[index - window];
        energy += static_cast<double>(channel[index]) * channel[index] - leaving * leaving;
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(channel[index]));
    }
    if (peak == 0) {
        throw std::runtime_error(clip.origin + ": the clip is silent");
    }
    const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
    return std::min(FromDecibels(clip.loudness) / loudness, FromDecibels(std::min(clip.peak, 0.0)) / peak);
}

void TrimSilence(std::vector<Samples>& channels) {
    std::size_t length = 0;
    for (const Samples& channel : channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(),
                                       [](float sample) { return std::abs(sample) > kSilence; });
        length = std::max(length, static_cast<std::size_t>(channel.rend() - last));
    }
    for (Samples& channel : channels) {
        channel.resize(length);
    }
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
}

} // namespace

std::vector<Samples> Render(const Clip& clip) {
    constexpr std::size_t kRightEarOffset = 37;
    std::vector<Samples> channels = MixNotes(clip);
    double gain = HUGE_VAL;
    for (std::size_t side = 0; side < channels.size(); ++side) {
        if (clip.room > 0) {
            AddRoom(channels[side], static_cast<float>(clip.room), side * kRightEarOffset);
        }
        if (clip.loop > 0) {
            FoldIntoLoop(channels[side], ToSamples(clip.loop));
        }
        gain = std::min(gain, LevellingGain(channels[side], clip));
    }
    for (Samples& channel : channels) {
        for (float& sample : channel) {
            sample *= static_cast<float>(gain);
        }
    }
    if (clip.loop == 0) {
        TrimSilence(channels);
    }
    return channels;
}

std::string EncodeWav(const std::vector<Samples>& channels) {
    constexpr std::size_t kHeaderAfterSize = 36;
    const std::size_t frameBytes = 2 * channels.size();
    const std::size_t dataBytes = frameBytes * channels.front().size();

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // size of the format block
    AppendLittleEndian(bytes, 1, 2);  // plain samples
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 16, 2); // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (std::size_t index = 0; index < channels.front().size(); ++index) {
        for (const Samples& channel : channels) {
            const auto sample = static_cast<std::int16_t>(channel[index] * INT16_MAX);
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
        }
    }
    return bytes;
}

} // namespace baker::sound
