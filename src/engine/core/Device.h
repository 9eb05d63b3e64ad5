#pragma once

#include <string>

/// Facts about the machine that the game runs on.
namespace engine::Device {

/// Language ids, as the save file and the word tables hold them.
enum Language : int {
    kChinese = 6,
    kEnglish = 10,
    kFrench = 14,
    kGerman = 15,
    kJapanese = 22,
    kPortuguese = 28,
    kRussian = 30,
    kSpanish = 34,
    kChineseSimplified = 40,
    kChineseTraditional = 41,
};

/// The user's language; English if it is none of those above.
Language SystemLanguage();

/// The same on every start, and in every headless run. Empty if the system has none.
std::string UniqueIdentifier();

/// The kernel's name and release.
std::string SystemVersion();

/// Hands a web or mail address to the user's own program for it. A headless run only logs it.
void OpenUrl(const std::string& url);

} // namespace engine::Device
