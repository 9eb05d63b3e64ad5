#pragma once

#include <optional>
#include <string>

/// Whole files, read and written at once.
namespace Game::FileHelper {

enum class LoadType {
    Resource, ///< A shipped file, by its path under the asset folder.
    IO,       ///< Any file of the device. A failure is logged as a warning.
};

std::optional<std::string> ReadBytes(const std::string& filePath, LoadType loadType);

/// The same without a byte-order mark.
std::optional<std::string> ReadText(const std::string& filePath, LoadType loadType);

/// False if either argument is empty or the write fails.
bool WriteText(const std::string& text, const std::string& path);

} // namespace Game::FileHelper
