#pragma once

#include "widgets/Label.h"
#include "widgets/input/HitBox.h"

namespace widgets {

/// One line of typed text, shown in a label. A click gives it the keyboard; Enter or a touch elsewhere
/// takes it away.
class TextInput : public engine::EngineComponent, public TouchHandler {
public:
    const std::string& Value() const { return m_Value; }

    /// Characters that it does not accept, and those beyond its length, are dropped.
    void SetValue(std::string_view value);

    engine::Event<> onSubmit;

    void Describe(engine::Fields& fields) override;
    void OnCreated() override { Show(); }
    void OnDeactivated() override;
    void OnFrame() override;
    void OnClick() override { m_Focused = true; }

private:
    void Insert(std::string_view text);
    void Show();

    engine::Ref<Label> m_Label;
    std::string m_Value;
    std::string m_Placeholder;
    int m_MaxLength = 64;
    bool m_DigitsOnly = false;
    bool m_Focused = false;
};

} // namespace widgets
