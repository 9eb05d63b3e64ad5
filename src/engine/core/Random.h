#pragma once

#include <cstdint>

/// The only source of chance. A seed gives the same numbers on every machine. Main thread only.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// From 0 up to 1.
float Value();

/// From `min` up to `max`.
float Range(float min, float max);

/// From `min` up to but not including `max`; `min` if there is nothing between.
int Range(int min, int max);

} // namespace engine::Random

namespace engine {

/// A generator of one's own, for chance that must not disturb the game's: particles, tools, tests.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    float Value();
    float Range(float min, float max);
    int Range(int min, int max);

private:
    std::uint64_t m_State;
};

} // namespace engine
