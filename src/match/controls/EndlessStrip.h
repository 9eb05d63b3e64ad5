#pragma once

#include "framework/Prelude.h"
#include "widgets/Widget.h"

namespace Game {

/// A column of pictures that scrolls for ever: one that leaves the window at one end comes back at the other.
struct EndlessStrip {
    /// Upwards for a positive `distance`, in steps short enough that at most one picture leaves in each.
    void Move(float distance) const;

    std::vector<Ref<Widget>> pictures; ///< From the top down, under one parent.
    float top = 0;                     ///< The window, in the parent's space.
    float bottom = 0;
    float maxStep = 1;
    float spacing = 0; ///< From the middle of one picture to the next; 0 when they lie edge to edge.
    std::function<void(const Ref<Widget>&)> onWrap;

private:
    void Step(float distance) const;
};

} // namespace Game
