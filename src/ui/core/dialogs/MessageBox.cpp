/*
 * Opens, hides and preloads the generic message box window through UIManager. The longer forms of
 * `Show` pack their arguments into a MessageBoxContent and end in the first form, which hands it
 * to the window as context data. Nothing is stored here: whether a box can open is asked of the
 * manager at each call.
 */
#include "ui/core/dialogs/MessageBox.h"

#include "framework/localization/LocalizationManager.h"
#include "ui/core/dialogs/GenericMessageBoxWindow.h"
#include "ui/core/windows/UIManager.h"

namespace Game {
namespace {

constexpr int kWordOk = 40;
constexpr int kWordCancel = 55;

} // namespace

std::string MessageBoxContent::DefaultOkText() {
    return LocalizationManager::GetWordMsgByID(kWordOk);
}

std::string MessageBoxContent::DefaultCancelText() {
    return LocalizationManager::GetWordMsgByID(kWordCancel);
}

namespace MessageBox {

bool Show(const MessageBoxContent& contentData, bool animate) {
    const Ref<UIManager> manager = UIManager::Instance();
    // The check comes first and short-circuits: when it fails, `ShowWindow` is not called and the
    // caller gets false.
    return manager->CanShowWindow<GenericMessageBoxWindow>() &&
           manager->ShowWindow<GenericMessageBoxWindow>(
               animate, UIWindowContextData("GenericMessageBoxData").With("contentData", contentData));
}

bool Show(std::optional<std::string> title, std::string content, std::string okText, std::string cancelText,
          Action onOkClick, Action onCancelClick, Action onCloseClick, bool autoCloseWhenClickButton,
          bool animate) {
    // The `_later` actions and `closeAnimate` keep their defaults in this form; a caller who needs
    // them must fill a MessageBoxContent.
    return Show({.title = std::move(title),
                 .content = std::move(content),
                 .okText = std::move(okText),
                 .cancelText = std::move(cancelText),
                 .onOkClick = std::move(onOkClick),
                 .onCancelClick = std::move(onCancelClick),
                 .onCloseClick = std::move(onCloseClick),
                 .autoCloseWhenClickButton = autoCloseWhenClickButton},
                animate);
}

bool Show(std::optional<std::string> title, std::string content, Action onOkClick, Action onCancelClick,
          Action onCloseClick, bool autoCloseWhenClickButton, bool animate) {
    return Show(std::move(title), std::move(content), MessageBoxContent::DefaultOkText(),
                MessageBoxContent::DefaultCancelText(), std::move(onOkClick), std::move(onCancelClick),
                std::move(onCloseClick), autoCloseWhenClickButton, animate);
}

bool ShowNotice(std::string content) {
    // The empty action is what makes the OK button appear, since a button needs an action to be
    // there. The default `autoCloseWhenClickButton` then closes the box.
    return Show({.content = std::move(content), .onOkClick = [] {}});
}

void Hide(bool animate) {
    UIManager::HideIfPresent<GenericMessageBoxWindow>(animate);
}

void PreLoad() {
    UIManager::Instance()->PreLoadWindow<GenericMessageBoxWindow>();
}

} // namespace MessageBox
} // namespace Game
