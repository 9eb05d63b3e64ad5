#pragma once

#include <cstdint>

namespace engine {

/// What `Time` reads and the frame loop advances.
struct Clock {
    void BeginFrame(double realSeconds);

    /// True, and one step's worth less is owed, if a physics step is due.
    bool TakeStep();

    double now = 0;
    double delta = 0;
    double realNow = 0;
    double realDelta = 0;
    double step = 0.01;
    double unstepped = 0;
    float scale = 1;
    bool inStep = false;
    std::int64_t frame = 0;
    int targetFrameRate = 60;
};

} // namespace engine
