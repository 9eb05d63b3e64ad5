/*
 * Defines the connection notice's window and the functions that drive it through UIManager. The
 * text reaches the window by one of two ways: straight through `SetContent` when it is already up,
 * or as context data that `OnBeforeShow` reads when it is being opened.
 */
#include "ui/core/dialogs/NetworkTips.h"

#include "framework/loop/CoroutineController.h"
#include "ui/core/windows/UIManager.h"
#include "widgets/Label.h"

namespace Game {

class GenericNetworkTipsWindow final : public BaseWindow {
public:
    void SetContent(std::string_view content) { Require<Label>("bg/label_content")->SetText(content); }

private:
    void OnInitProperty(UIWindowProperty& property) override {
        property = {
            .windowType = UIWindowType::Top2, .bgMaskMode = UIWindowBgMaskMode::Black, .dontDestroy = true};
    }

    void OnBeforeShow(const ShowData& showData) override {
        // The key and the type must match what `NetworkTips::Show` puts in; a missing entry gives
        // an empty text.
        if (showData) {
            SetContent(showData->Get<std::string>("content").value_or(""));
        }
    }
};

UI_WINDOW(GenericNetworkTipsWindow, "UI/Prefabs/_Generic/Panel_NetworkTips");

void NetworkTips::Show(std::string_view content, float duration) {
    const Ref<UIManager> manager = UIManager::Instance();
    if (manager->IsWindowShown<GenericNetworkTipsWindow>()) {
        manager->GetWindow<GenericNetworkTipsWindow>()->SetContent(content);
    } else {
        manager->ShowWindow<GenericNetworkTipsWindow>(
            UIWindowContextData().With("content", std::string(content)));
    }
    if (duration > 0) {
        // The default duration of -1 skips this, so the notice then waits for `Hide`.
        CoroutineController::Instance()->DelayDoAction(manager, duration, &NetworkTips::Hide);
    }
}

void NetworkTips::Hide() {
    UIManager::HideIfPresent<GenericNetworkTipsWindow>();
}

} // namespace Game
