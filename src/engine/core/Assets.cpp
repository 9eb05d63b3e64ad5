/*
 * Maps resource paths to files under the asset folder, and checks, reads or lists them. Every
 * lookup goes through Locate. TextAsset::Load adds a per-run map, so repeated loads share one
 * object and read the file once.
 */
#include "engine/core/Assets.h"

#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

#include <algorithm>
#include <map>

namespace engine {

namespace fs = std::filesystem;

fs::path Assets::Locate(std::string_view path) {
    // relative_path drops a leading slash; joining an absolute path would replace the asset folder
    // altogether.
    return World::Options().assetFolder / fs::path(path).relative_path();
}

bool Assets::Exists(std::string_view path) {
    std::error_code unreadable;
    return fs::is_regular_file(Locate(path), unreadable);
}

std::optional<std::string> Assets::Read(std::string_view path) {
    return Files::Read(Locate(path));
}

std::string Assets::Require(std::string_view path) {
    std::optional<std::string> bytes = Read(path);
    if (!bytes) {
        throw AssetError(fmt::format("{}: the file is missing", Locate(path).string()));
    }
    return std::move(*bytes);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missingFolder;
    // With the error code given, a missing folder yields an end iterator, and the list comes back
    // empty instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(Locate(folder), missingFolder)) {
        const std::string path = entry.path().lexically_relative(World::Options().assetFolder).string();
        if (entry.is_regular_file() && path.ends_with(extension)) {
            // "Audio/knob.wav" is listed as "Audio/knob", the form that AudioClip::Load expects.
            paths.push_back(path.substr(0, path.size() - extension.size()));
        }
    }
    // Directory order is unspecified, so sorting keeps results the same from one machine to the
    // next.
    std::ranges::sort(paths);
    return paths;
}

Ref<TextAsset> TextAsset::Load(std::string_view path) {
    // The transparent std::less<> lets find take the string_view without building a string.
    auto& loaded = PerRun<std::map<std::string, TextAsset, std::less<>>>();
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return &found->second;
    }
    std::optional<std::string> bytes = Assets::Read(path);
    if (!bytes) {
        return nullptr;
    }
    TextAsset& asset = loaded[std::string(path)];
    asset.bytes = std::move(*bytes);
    return &asset;
}

} // namespace engine
