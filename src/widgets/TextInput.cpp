/*
 * While it has the focus, takes each frame's typed text into the value and shows the value in the
 * label. Typed text and SetValue both pass through Insert, which filters them, and Show alone
 * writes to the label.
 */
#include "widgets/TextInput.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/text/Utf8.h"
#include "widgets/UIRoot.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(TextInput);

void TextInput::SetValue(std::string_view value) {
    // The copy is needed because the argument may view m_Value, which is cleared next.
    const std::string wanted(value);
    m_Value.clear();
    Insert(wanted);
    Show();
}

void TextInput::Describe(Fields& fields) {
    fields("label", m_Label);
    fields("value", m_Value);
    fields("placeholder", m_Placeholder);
    fields("maxLength", m_MaxLength);
    fields("digitsOnly", m_DigitsOnly);
}

void TextInput::OnDeactivated() {
    m_Focused = false;
    Show();
}

void TextInput::OnFrame() {
    if (!m_Focused) {
        return;
    }
    Insert(Input::TypedText());
    if (Input::KeyWentDown(Key::Backspace)) {
        utf8::PopBack(m_Value);
    }
    const bool submitted = Input::KeyWentDown(Key::Enter);
    const bool touchedElsewhere =
        Input::MouseWentDown() && !UIRoot::Current()->Touches().IsPressed(*sceneObject());
    m_Focused = !submitted && !touchedElsewhere;
    Show();
    // Comes last, so a handler finds the final value and the focus gone, and may itself call
    // SetValue.
    if (submitted) {
        onSubmit();
    }
}

void TextInput::Insert(std::string_view text) {
    // The limit is checked before each character, so a text that is too long is cut, not refused.
    for (std::size_t at = 0; at < text.size() && std::cmp_less(utf8::Length(m_Value), m_MaxLength);) {
        const char32_t code = utf8::Next(text, at);
        if (m_DigitsOnly ? code >= U'0' && code <= U'9' : code >= U' ') {
            utf8::Append(m_Value, code);
        }
    }
}

void TextInput::Show() {
    if (!m_Label) {
        return;
    }
    TextSettings settings = m_Label->Settings();
    // Typed text must appear as it is, so marks are turned off; the settings are written back only
    // if they were on.
    if (std::exchange(settings.marks, false)) {
        m_Label->SetSettings(settings);
    }
    if (m_Focused) {
        // The cursor goes into the label only, not into the value.
        m_Label->SetText(m_Value + '|');
    } else {
        m_Label->SetText(m_Value.empty() ? m_Placeholder : m_Value);
    }
}

} // namespace widgets
