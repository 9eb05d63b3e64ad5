#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The code point that starts at byte `at`, which moves on past it. A byte that starts no valid
/// sequence gives `kReplacement` and is passed over alone.
char32_t Next(std::string_view text, std::size_t& at);

void Append(std::string& text, char32_t code);

/// Whether every byte belongs to a valid sequence.
bool IsValid(std::string_view text);

/// In code points.
std::size_t Length(std::string_view text);

/// Removes the last code point, if there is one.
void PopBack(std::string& text);

/// The text broken into lines of at most `width` code points: at spaces, which the breaks replace, and
/// inside a word longer than a line after a '/', or where the line is full when there is none. Line feeds
/// already in the text are kept.
std::string Wrap(std::string_view text, std::size_t width);

} // namespace engine::utf8
