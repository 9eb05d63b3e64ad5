#pragma once

#include "app/DataFolder.h"

#include <cstdint>
#include <optional>
#include <variant>

#include <glm/vec2.hpp>

namespace app {

/// The command line of the game or of its driver.
struct Options {
    std::filesystem::path dataFolder; ///< Empty for the program's default.
    std::optional<glm::ivec2> size;
    Settings settings; ///< These hold over the settings file.

    bool fullscreen = false; ///< The game only.

    std::uint64_t seed = 0; ///< From here on, the driver only.
    std::optional<double> now;
    bool guides = true;
};

enum class Program { Game, Driver };

/// The options, or the exit code if all there is to do is done: help, the version or a complaint.
std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv);

/// "1920x1080". Throws `std::invalid_argument` for anything that is no usable size.
glm::ivec2 ParseSize(std::string_view text);

/// Throws `std::invalid_argument` for an unknown key, or a value that the key does not take.
void CheckSetting(std::string_view key, std::string_view value);

} // namespace app
