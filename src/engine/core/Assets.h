#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A shipped file is missing or malformed. The message names the file and, where it can, the line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The baked files that ship with the game, by their path under the asset folder: "Data/level.json".
namespace Assets {

std::filesystem::path Locate(std::string_view path);
bool Exists(std::string_view path);

/// Nothing if the file is missing.
std::optional<std::string> Read(std::string_view path);

/// Throws `AssetError` if the file is missing.
std::string Require(std::string_view path);

/// The files anywhere under `folder` that end in `extension`, as sorted paths without that ending.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Assets

/// A shipped file as a resource. Like every resource class it has a static `Load`, which gives the same
/// object for the same path throughout the run, or null if there is no such resource.
struct TextAsset : Object {
    static Ref<TextAsset> Load(std::string_view path);

    std::string bytes;
};

} // namespace engine
