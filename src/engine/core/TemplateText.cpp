/*
 * Fills in the `${...}` parts of a text. If what stands between the braces is the name of a
 * parameter, its text goes in unchanged; otherwise it is worked out as a sum and written as a
 * number. Inserted text is not searched for further `${`.
 */
#include "engine/core/TemplateText.h"

#include "engine/core/Fields.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// A recursive descent parser: Sum calls Product, which calls Factor, so `*`, `/` and `%` bind
// tighter than `+` and `-`. Each step cuts what it has read off the front of `m_Rest`. The text
// and the parameters must outlive the object.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const TemplateParameters& parameters)
        : m_Rest(text), m_Parameters(parameters) {}

    double Evaluate() {
        const double value = Sum();
        // In "1 2" the sum ends after the 1, and the 2 left over is the error.
        if (!m_Rest.empty()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not understood", m_Rest));
        }
        return value;
    }

private:
    /// Takes the next character if it is one of `symbols`; 0 if it is not.
    char Take(std::string_view symbols) {
        // Spaces go even if no symbol follows. Factor relies on this, as its word has to begin at
        // the front of `m_Rest`.
        while (m_Rest.starts_with(' ')) {
            m_Rest.remove_prefix(1);
        }
        if (m_Rest.empty() || symbols.find(m_Rest.front()) == std::string_view::npos) {
            return 0;
        }
        return std::exchange(m_Rest, m_Rest.substr(1)).front();
    }

    double Sum() {
        double value = Product();
        while (const char symbol = Take("+-")) {
            value += symbol == '+' ? Product() : -Product();
        }
        return value;
    }

    double Product() {
        double value = Factor();
        // Works from left to right: 7 % 4 * 2 is 6. The remainder takes the sign of the left side,
        // so -7 % 4 is -3.
        while (const char symbol = Take("*/%")) {
            const double factor = Factor();
            value =
                symbol == '*' ? value * factor : (symbol == '/' ? value / factor : std::fmod(value, factor));
        }
        return value;
    }

    double Factor() {
        if (Take("-") != 0) {
            return -Factor();
        }
        if (Take("(") != 0) {
            const double value = Sum();
            if (Take(")") == 0) {
                throw std::invalid_argument("a bracket is not closed");
            }
            return value;
        }
        // A word ends at a space, operator or bracket, so a parameter with a dash in its name can
        // be used alone but not inside a sum.
        const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(" +-*/%()"));
        m_Rest.remove_prefix(word.size());
        const auto parameter = m_Parameters.find(word);
        double value = 0;
        ParseField(parameter != m_Parameters.end() ? parameter->second : word, value);
        return value;
    }

    std::string_view m_Rest;
    const TemplateParameters& m_Parameters;
};

} // namespace

std::string ExpandParameters(std::string_view text, const TemplateParameters& parameters) {
    std::string expanded;
    for (std::size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("a ${ is not closed");
        }
        // For "a${n+1}b" with n = 2, `open` is 1 and `close` is 6, so three characters, "n+1", are
        // inside. "a3" is appended and "b" remains.
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        const auto parameter = parameters.find(inside);
        expanded += text.substr(0, open);
        expanded += parameter != parameters.end()
                        ? parameter->second
                        : fmt::format("{:.9g}", Arithmetic(inside, parameters).Evaluate());
        text.remove_prefix(close + 1);
    }
    return expanded += text;
}

} // namespace engine
