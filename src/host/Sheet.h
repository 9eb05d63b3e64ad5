#pragma once

#include "framework/Prelude.h"
#include "widgets/ProgressBar.h"

namespace host {

/// One of the host's screens, over all of the game's: the test store, or an advert placeholder. It takes
/// every touch and the back key. Its template has "bg/host_cancel" and may have "bg/host_ok".
class Sheet final : public engine::EngineComponent {
public:
    /// `onClose` is called once, with true if the sheet was confirmed or has played to its end.
    static engine::Ref<Sheet> Open(std::string_view templatePath, std::function<void(bool)> onClose);

    void Describe(engine::Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void TakeBackKey();
    void Close(bool confirmed);

    std::function<void(bool)> m_OnClose;
    bool m_PausesApp = false;
    float m_Seconds = 0; ///< If above 0, it plays for so long and then closes by itself.
    float m_Played = 0;
    engine::Ref<widgets::ProgressBar> m_Progress;
};

/// A copy of one of the host's templates, under the interface's root.
engine::Ref<engine::SceneObject> ShowTemplate(std::string_view path);

} // namespace host
