/*
 * Reports the language, identity and system version of the machine, and opens addresses on the
 * desktop. Headless runs get a fixed identifier and open nothing.
 */
#include "engine/core/Device.h"

#include "engine/core/Files.h"
#include "engine/core/World.h"

#include <cstdlib>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <sys/utsname.h>

namespace engine::Device {
namespace {

std::string_view LocaleName() {
    // The first variable with a value wins, so LANGUAGE outranks even LC_ALL. One that is set but
    // empty is passed over.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

Language SystemLanguage() {
    static constexpr std::pair<std::string_view, Language> kCodes[] = {
        {"de", kGerman},     {"es", kSpanish}, {"fr", kFrench}, {"ja", kJapanese},
        {"pt", kPortuguese}, {"ru", kRussian}, {"zh", kChinese}};
    const std::string_view locale = LocaleName();
    for (const auto& [code, language] : kCodes) {
        // Only the part before the first separator counts: "pt_BR.UTF-8" becomes "pt" and "de:en"
        // becomes "de". Without a separator the whole text is compared, so "C" matches nothing and
        // ends as English.
        if (locale.substr(0, locale.find_first_of("_.:@-")) == code) {
            return language;
        }
    }
    return kEnglish;
}

std::string UniqueIdentifier() {
    return World::Options().headless ? "a headless run" : Files::Read("/etc/machine-id").value_or("");
}

std::string SystemVersion() {
    utsname system{};
    ::uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

void OpenUrl(const std::string& url) {
    if (World::Options().headless) {
        Log::Info("open {}", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
    }
}

} // namespace engine::Device
