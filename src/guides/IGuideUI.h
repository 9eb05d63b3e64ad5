#pragma once

#include "framework/Prelude.h"
#include "framework/messages/MessageEvent.h"

namespace Game {

enum class GuideNotifyType {
    ButtonClick,    ///< The first parameter is the button's name, as text.
    BallArmRelease, ///< The table has accepted a shot.
};

/// The message "GuideNotify".
struct EGuideMsg : MessageEvent {
    using MessageEvent::MessageEvent;

    GuideNotifyType notifyType = GuideNotifyType::ButtonClick;
    std::any notifyParam1;
    std::any notifyParam2;
};

inline constexpr int kNoGuide = -1;

/// A running step of the tutorial.
class IGuideUI {
public:
    virtual ~IGuideUI() = default;

    virtual void StartGuide() = 0;
    virtual void OnNotify(GuideNotifyType type, const std::any& param1, const std::any& param2) = 0;
    virtual void ForceStop() = 0;

    /// The id of the step that follows, or `kNoGuide`.
    virtual int NextGuide() const = 0;

    /// A step ends by calling this with itself.
    Handler<IGuideUI&> onFinish;
};

} // namespace Game
