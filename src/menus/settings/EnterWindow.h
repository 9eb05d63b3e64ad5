#pragma once

#include "ui/core/windows/BaseWindow.h"
#include "widgets/Label.h"

namespace Game {

class MessageEvent;

/// The title picture. It keeps the start-up's status and version texts in two labels, which stay hidden.
class EnterWindow final : public BaseWindow {
public:
    const std::string& Description() const { return m_LB_Des->Text(); }
    void SetDescription(std::string_view text) { m_LB_Des->SetText(text); }
    const std::string& Version() const { return m_LB_Version->Text(); }
    void SetVersion(std::string_view text) { m_LB_Version->SetText(text); }

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnShow(const ShowData& showData) override;
    void OnEnterUIDataMsg(const MessageEvent& message);

    Ref<Label> m_LB_Des;
    Ref<Label> m_LB_Version;
};

} // namespace Game
