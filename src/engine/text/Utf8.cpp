#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationTag = 0x80;
constexpr unsigned kContinuationBits = 0x3F;

/// The smallest code point that needs 2, 3 and 4 bytes; a longer form of a smaller one is invalid.
constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & ~kContinuationBits) == kContinuationTag;
}

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Fills the lines of one paragraph, a piece at a time.
class LineFiller {
public:
    LineFiller(std::string& wrapped, std::size_t width)
        : m_Wrapped(wrapped), m_Width(std::max<std::size_t>(width, 1)) {}

    void AddWord(std::string_view word) {
        if (Length(word) <= m_Width) {
            Add(word, true);
            return;
        }
        // A path: each part that ends in a '/' goes on this line or the next one whole, if it can.
        bool isFirst = true;
        for (std::size_t start = 0; start < word.size();) {
            const std::size_t slash = word.find('/', start);
            const std::size_t end = slash == std::string_view::npos ? word.size() : slash + 1;
            AddPart(word.substr(start, end - start), isFirst);
            isFirst = false;
            start = end;
        }
    }

private:
    /// A part longer than a line fills the rest of this one, and whole lines after it.
    void AddPart(std::string_view part, bool afterSpace) {
        while (Length(part) > m_Width) {
            const std::size_t room = Room(afterSpace);
            if (room == 0) {
                Break();
                continue;
            }
            std::size_t cut = 0;
            for (std::size_t count = 0; count < room; ++count) {
                Next(part, cut);
            }
            Add(part.substr(0, cut), afterSpace);
            afterSpace = false;
            part.remove_prefix(cut);
        }
        Add(part, afterSpace);
    }

    /// On the next line when it does not fit on this one.
    void Add(std::string_view piece, bool afterSpace) {
        const std::size_t length = Length(piece);
        if (m_Column > 0 && length > Room(afterSpace)) {
            Break();
        } else if (afterSpace && m_Column > 0) {
            m_Wrapped += ' ';
            ++m_Column;
        }
        m_Wrapped += piece;
        m_Column += length;
    }

    /// Code points that still fit on this line, after a space if one comes first.
    std::size_t Room(bool afterSpace) const {
        const std::size_t used = m_Column + (afterSpace && m_Column > 0 ? 1 : 0);
        return m_Width - std::min(used, m_Width);
    }

    void Break() {
        m_Wrapped += '\n';
        m_Column = 0;
    }

    std::string& m_Wrapped;
    std::size_t m_Width;
    std::size_t m_Column = 0;
};

} // namespace

char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    const auto following = static_cast<std::size_t>(length - 1);
    if (following == 0 || following > kSmallest.size() || following > text.size() - at) {
        return kReplacement;
    }
    char32_t code = lead & (0xFFU >> length);
    for (const char byte : text.substr(at, following)) {
        if (!IsContinuation(byte)) {
            return kReplacement;
        }
        code = code << kBitsPerContinuation | (static_cast<unsigned char>(byte) & kContinuationBits);
    }
    if (code < kSmallest[following - 1] || !IsScalar(code)) {
        return kReplacement;
    }
    at += following;
    return code;
}

void Append(std::string& text, char32_t code) {
    int following = 0;
    for (const char32_t smallest : kSmallest) {
        following += code >= smallest ? 1 : 0;
    }
    const unsigned leadTag = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(leadTag | code >> (following * kBitsPerContinuation));
    while (following-- > 0) {
        text += static_cast<char>(kContinuationTag |
                                  (code >> (following * kBitsPerContinuation) & kContinuationBits));
    }
}

bool IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // A replacement character that is written out takes three bytes; one that stands for a bad byte, one.
        if (Next(text, at) == kReplacement && at - start != 3) {
            return false;
        }
    }
    return true;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) {
        Next(text, at);
    }
    return length;
}

void PopBack(std::string& text) {
    bool more = true;
    while (more && !text.empty()) {
        more = IsContinuation(text.back());
        text.pop_back();
    }
}

std::string Wrap(std::string_view text, std::size_t width) {
    std::string wrapped;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (start > 0) {
            wrapped += '\n';
        }
        LineFiller line(wrapped, width);
        const std::string_view paragraph = text.substr(start, end - start);
        for (std::size_t word = 0; word < paragraph.size();) {
            const std::size_t space = std::min(paragraph.find(' ', word), paragraph.size());
            if (space > word) {
                line.AddWord(paragraph.substr(word, space - word));
            }
            word = space + 1;
        }
        start = end + 1;
    }
    return wrapped;
}

} // namespace engine::utf8
