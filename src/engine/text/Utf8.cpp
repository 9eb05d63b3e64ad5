#include "engine/text/Utf8.h"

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

} // namespace engine::utf8
