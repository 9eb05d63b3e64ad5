/*
 * Opens and closes a full loading page and subscribes it to scene loading progress. The page
 * listens from its creation until it is destroyed, not just while it is shown, since a hide does
 * not destroy it.
 */
#include "ui/core/dialogs/LoadingPage.h"

#include "framework/messages/MessageCenter.h"
#include "ui/core/windows/UIManager.h"

namespace Game {

class GenericLoadingPageWindow final : public BaseWindow {
public:
    /// The page has a spinner and no bar, so it makes nothing of these.
    void SetProgress(float /*progress*/) {}
    void OnOpen() {}
    void OnClose() {}

private:
    void OnInitProperty(UIWindowProperty& property) override {
        property = {
            .windowType = UIWindowType::Top2, .bgMaskMode = UIWindowBgMaskMode::Normal, .dontDestroy = true};
    }

    void OnInit() override {
        // Added once per window, so it needs exactly one removal, with the same object and method.
        MessageCenter::Instance()->AddListener(MessageType::SceneLoadingProgress,
                                               {this, &GenericLoadingPageWindow::OnProgressMsg});
    }

    void OnDestroyWindow() override {
        // This accessor does not create the message centre, so destroying the page at shutdown
        // does not bring it back; without a centre there is nothing to remove.
        if (MessageCenter* messages = MessageCenter::InstanceNotAutoCreate()) {
            messages->RemoveListener(MessageType::SceneLoadingProgress,
                                     {this, &GenericLoadingPageWindow::OnProgressMsg});
        }
    }

    void OnProgressMsg(const MessageEvent& message) {
        // A message without the item counts as no progress.
        SetProgress(message.Get<float>("progress").value_or(0));
    }
};

UI_WINDOW(GenericLoadingPageWindow, "UI/Prefabs/_Generic/Panel_LoadingPage");

void LoadingPage::Open() {
    UIManager::Instance()->ShowWindow<GenericLoadingPageWindow>();
}

void LoadingPage::Close(const Action& onCloseFinish) {
    UIManager::HideIfPresent<GenericLoadingPageWindow>();
    // Runs within this call, right after the hide is requested and whether or not a page was open.
    if (onCloseFinish) {
        onCloseFinish();
    }
}

} // namespace Game
