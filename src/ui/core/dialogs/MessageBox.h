#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace Game {

/// What one message box shows. A button is there exactly when one of its two actions is set. The box
/// outlives scenes, so an action that uses an object should be wrapped in `WhileAlive`.
struct MessageBoxContent {
    static std::string DefaultOkText();
    static std::string DefaultCancelText();

    std::optional<std::string> title;
    std::string content;
    std::string okText = DefaultOkText();
    std::string cancelText = DefaultCancelText();

    /// At the click, while the box is still shown.
    engine::Action onOkClick;
    engine::Action onCancelClick;
    engine::Action onCloseClick;

    /// Once the box has closed.
    engine::Action onOkClick_later;
    engine::Action onCancelClick_later;
    engine::Action onCloseClick_later;

    bool autoCloseWhenClickButton = true;
    bool closeAnimate = true;
};

namespace MessageBox {

/// False while another box is open or closing: the new one is then dropped.
bool Show(const MessageBoxContent& contentData, bool animate = true);
bool Show(std::optional<std::string> title, std::string content, std::string okText, std::string cancelText,
          engine::Action onOkClick, engine::Action onCancelClick, engine::Action onCloseClick,
          bool autoCloseWhenClickButton = true, bool animate = true);
bool Show(std::optional<std::string> title, std::string content, engine::Action onOkClick,
          engine::Action onCancelClick, engine::Action onCloseClick, bool autoCloseWhenClickButton = true,
          bool animate = true);

/// A text with an OK button that only closes the box.
bool ShowNotice(std::string content);

void Hide(bool animate = true);
void PreLoad();

} // namespace MessageBox
} // namespace Game
