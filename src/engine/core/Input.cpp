/*
 * Turns device events into a picture of the input that holds still for a frame. The device calls
 * put events into queues, and `BeginFrame` moves what is due from there into the fields that the
 * queries read. Both sides share one `Devices` object, so nothing queued shows before the next
 * `BeginFrame`. Touch events may wait longer, as a finger goes through one kind of change a frame.
 */
#include "engine/core/Input.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::Input {
namespace {

struct Devices {
    std::vector<Touch> queued; ///< The phase says what happened.
    std::vector<Touch> touches;
    Vec2 mouse{0};
    std::vector<Key> queuedKeys;
    std::vector<Key> keys;
    std::string queuedText;
    std::string text;
    Vec2 queuedWheel{0};
    Vec2 wheel{0};
    Vec2 queuedWheelPosition{0};
    Vec2 wheelPosition{0};
};

/// False if the finger has changed in this frame in a way that the event would hide.
bool Apply(Devices& devices, const Touch& event) {
    const auto touch = std::ranges::find(devices.touches, event.fingerId, &Touch::fingerId);
    if (touch == devices.touches.end()) {
        if (event.phase == TouchPhase::Began) {
            devices.touches.push_back(event);
        }
        // A move or release of a finger that is not down counts as applied, so that it leaves the
        // queue rather than blocking it.
        return true;
    }
    // Moves in one frame merge: steps of 3 and 4 pixels give one `Moved` with a delta of 7. Any
    // other second change waits: a press and release queued together show as `Began` now and
    // `Ended` in the next frame.
    const bool movesOn = event.phase == TouchPhase::Moved && touch->phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !movesOn) {
        return false;
    }
    if (!event.IsDown()) {
        // The position stays the last one known, since releases and cancels are queued without
        // one.
        touch->phase = event.phase;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

// Once the first finger is gone, the next in the list acts as the mouse.
const Touch* Mouse() {
    return Touches().empty() ? nullptr : &Touches().front();
}

} // namespace

std::span<const Touch> Touches() {
    return PerRun<Devices>().touches;
}

Vec2 MousePosition() {
    return Mouse() != nullptr ? Mouse()->position : PerRun<Devices>().mouse;
}

bool MouseWentDown() {
    return Mouse() != nullptr && Mouse()->phase == TouchPhase::Began;
}

bool MouseIsDown() {
    return Mouse() != nullptr && Mouse()->IsDown();
}

bool MouseWentUp() {
    return Mouse() != nullptr && !Mouse()->IsDown();
}

bool KeyWentDown(Key key) {
    return std::ranges::count(PerRun<Devices>().keys, key) > 0;
}

bool TakeKey(Key key) {
    // Erases every copy, so a key queued twice for this frame is gone after one call.
    return std::erase(PerRun<Devices>().keys, key) > 0;
}

const std::string& TypedText() {
    return PerRun<Devices>().text;
}

void Press(Vec2 position, int fingerId) {
    PerRun<Devices>().queued.push_back({fingerId, TouchPhase::Began, position});
}

void Move(Vec2 position, int fingerId) {
    PerRun<Devices>().queued.push_back({fingerId, TouchPhase::Moved, position});
}

void Release(int fingerId) {
    PerRun<Devices>().queued.push_back({fingerId, TouchPhase::Ended});
}

void CancelTouches() {
    Devices& devices = PerRun<Devices>();
    // Presses still waiting are dropped unseen; only fingers already listed get a `Canceled`.
    devices.queued.clear();
    for (const Touch& touch : devices.touches) {
        devices.queued.push_back({touch.fingerId, TouchPhase::Canceled});
    }
}

void PressKey(Key key) {
    PerRun<Devices>().queuedKeys.push_back(key);
}

void Type(std::string_view text) {
    PerRun<Devices>().queuedText += text;
}

Vec2 WheelNotches() {
    return PerRun<Devices>().wheel;
}

Vec2 WheelPosition() {
    return PerRun<Devices>().wheelPosition;
}

void TurnWheel(Vec2 position, Vec2 notches) {
    Devices& devices = PerRun<Devices>();
    devices.queuedWheel += notches;
    devices.queuedWheelPosition = position;
}

void BeginFrame() {
    Devices& devices = PerRun<Devices>();
    // Ended touches stay listed for one frame, so that `MouseWentUp` can see them. The rest must
    // be `Stationary` before the queue is read, or `Apply` would refuse their events.
    std::erase_if(devices.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : devices.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    auto event = devices.queued.begin();
    // Stops at the first refused event, even if later ones belong to other fingers, which keeps
    // the order.
    for (; event != devices.queued.end() && Apply(devices, *event); ++event) {
        if (event->IsDown()) {
            devices.mouse = event->position;
        }
    }
    devices.queued.erase(devices.queued.begin(), event);

    devices.keys = std::exchange(devices.queuedKeys, {});
    devices.text = std::exchange(devices.queuedText, {});
    devices.wheel = std::exchange(devices.queuedWheel, Vec2(0));
    devices.wheelPosition = devices.queuedWheelPosition;
}

} // namespace engine::Input
