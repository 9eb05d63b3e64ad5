#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0}; ///< Pixels from the bottom left.
    Vec2 delta{0};    ///< Since the previous frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key { Escape, Enter, Backspace };

/// What the player did, as of this frame.
namespace Input {

/// A touch begins, moves and ends in different frames, however quick the hand was.
std::span<const Touch> Touches();

/// The first finger as a mouse. The position follows the pointer also while nothing is pressed.
Vec2 MousePosition();
bool MouseWentDown();
bool MouseIsDown();
bool MouseWentUp();

bool KeyWentDown(Key key);

/// The same, but nobody who asks later in this frame sees the key.
bool TakeKey(Key key);

/// The text typed in this frame, as UTF-8.
const std::string& TypedText();

/// How far the mouse wheel turned in this frame, in notches: +y away from the player, +x to the right.
Vec2 WheelNotches();

/// Where the pointer was as the wheel last turned, in pixels from the bottom left.
Vec2 WheelPosition();

/// For whoever stands for the device. The events take effect from the next frame on, in order.
void Press(Vec2 position, int fingerId = 0);
void Move(Vec2 position, int fingerId = 0);
void Release(int fingerId = 0);
void CancelTouches();
void PressKey(Key key);
void Type(std::string_view text);
void TurnWheel(Vec2 position, Vec2 notches);

/// For the frame loop.
void BeginFrame();

} // namespace Input
} // namespace engine
