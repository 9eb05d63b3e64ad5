#pragma once

#include "data/JsonFields.h"
#include "framework/AppConst.h"

namespace Game {

/// An integer that a memory scanner does not find by its value: it is held as the digits of the value XOR a
/// mask. The save file holds coins and energy in the same form.
class MaskedInt {
public:
    MaskedInt(int value = 0) : m_Text(std::to_string(value ^ AppConst::MemeryDisturb)) {}

    /// The value behind a stored text, unless the text is damaged.
    static std::optional<int> Unmask(std::string_view text) {
        const std::optional<int> masked = JsonFields::ParseNumber<int>(text);
        return masked ? std::optional(*masked ^ AppConst::MemeryDisturb) : std::nullopt;
    }

    int Value() const { return Unmask(m_Text).value_or(0); }
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

} // namespace Game
