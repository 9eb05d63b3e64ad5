#pragma once

#include "engine/core/Fields.h"

#include <cmath>
#include <stdexcept>

namespace driver {

/// The words of a command line, taken one by one. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : m_Words(engine::Split(line, " \t")) {}

    bool Empty() const { return m_Next == m_Words.size(); }

    /// The next word as a number or a `std::string`.
    template <class T>
    T Take() {
        T value{};
        engine::ParseField(TakeWord(), value);
        if constexpr (std::floating_point<T>) {
            if (!std::isfinite(value)) {
                throw std::invalid_argument("a number must be finite");
            }
        }
        return value;
    }

    template <class T>
    T TakeOr(T fallback) {
        return Empty() ? fallback : Take<T>();
    }

    /// All that is left, with the blanks inside it.
    std::string_view TakeRest() {
        const char* start = TakeWord().data();
        m_Next = m_Words.size();
        return {start, m_Words.back().data() + m_Words.back().size()};
    }

    /// Call it before acting, so that a line that is refused changes nothing.
    void ExpectEnd() const {
        if (!Empty()) {
            throw std::invalid_argument("too many arguments");
        }
    }

private:
    std::string_view TakeWord() {
        if (Empty()) {
            throw std::invalid_argument("an argument is missing");
        }
        return m_Words[m_Next++];
    }

    std::vector<std::string_view> m_Words;
    std::size_t m_Next = 0;
};

} // namespace driver
