#pragma once

#include "ui/core/dialogs/MessageTips.h"
#include "ui/core/windows/BaseWindow.h"
#include "widgets/Label.h"

namespace Game {

/// The window behind `MessageTips`. It hides itself when the text has faded.
class GenericMessageTipsWindow final : public BaseWindow {
public:
    void ShowTips(std::string_view tips, MessageTipStyle style, float duration, float fadeInTime,
                  float fateOutTime);

private:
    enum class ShowState { Hide, Show, FadeIn, FadeOut };

    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnUpdate() override;
    void OnAfterHide() override { Enter(ShowState::Hide); }

    void Enter(ShowState state);

    /// How much of a state that lasts `seconds` has passed, from 0 to 1.
    float Progress(float seconds) const;

    Ref<Widget> m_TipsBg;
    Ref<Label> m_TipsLabel;
    ShowState m_ShowState = ShowState::Hide;
    float m_TimeInState = 0;
    float m_LifeTime = 0;
    float m_FadeInTime = 0;
    float m_FadeOutTime = 0;
};

} // namespace Game
