#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// A value over time, given by keys. Before the first key and after the last it stays level.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// 0 if there are no keys.
    float Evaluate(float time) const;

    std::vector<Key> keys; ///< In rising time.
    bool smooth = false;   ///< A spline through the keys, level at both ends, instead of straight lines.
};

/// "0:0 0.6:1.1 1:1", with "smooth" in front for a spline.
void ParseField(std::string_view text, Curve& curve);

} // namespace engine
