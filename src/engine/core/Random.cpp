/*
 * Draws repeatable numbers from a 64-bit state that each `Next` moves on. The functions of
 * `Random` share one per-run sequence, so a draw by one caller shifts what the next one gets.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace engine {

// A counter stepped by the golden ratio, with its bits mixed by two multiplications.
std::uint64_t RandomSequence::Next() {
    m_State += 0x9E3779B97F4A7C15;
    std::uint64_t bits = m_State;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSequence::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and never 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

float RandomSequence::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSequence::Range(int min, int max) {
    // Nothing is drawn here, so the sequence does not move on.
    if (max <= min) {
        return min;
    }
    // Taken in 64 bits, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

void Random::Seed(std::uint64_t seed) {
    PerRun<RandomSequence>() = RandomSequence(seed);
}

float Random::Value() {
    return PerRun<RandomSequence>().Value();
}

float Random::Range(float min, float max) {
    return PerRun<RandomSequence>().Range(min, max);
}

int Random::Range(int min, int max) {
    return PerRun<RandomSequence>().Range(min, max);
}

} // namespace engine
