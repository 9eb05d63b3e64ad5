#pragma once

#include <cstddef>
#include <vector>

namespace Game {

/// What a curve does before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

/// Cubic pieces through keys that each have a slope on either side.
struct KeyCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        int tangentMode = 0;
    };

    /// 0 without keys.
    float Evaluate(float time) const;

    /// Adds a smooth key, unless there is one at that time.
    void AddKey(float time, float value);

    /// These two throw for an index without a key.
    void RemoveKey(std::size_t index);

    /// Gives the key one slope, between those of the lines to its neighbours: the first's at a weight of -1,
    /// their mean at 0 and the second's at 1.
    void SmoothTangents(std::size_t index, float weight);

    std::vector<Key> keys; ///< In rising time.
    WrapMode wrapMode = WrapMode::Clamp;
};

} // namespace Game
