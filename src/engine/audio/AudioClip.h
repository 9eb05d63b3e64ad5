#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A baked sound. Its samples are read only once a device is to play it.
struct AudioClip : Object {
    /// The clip at a resource path ("Audio/knob"), or null. A malformed file throws `AssetError`.
    static Ref<AudioClip> Load(std::string_view path);
    static std::vector<Ref<AudioClip>> LoadAll(std::string_view folder);

    /// For `Fields::Custom`: throws if there is no clip at the path.
    static void ParsePath(std::string_view path, Ref<AudioClip>& clip);

    std::string name; ///< Without the folder.
    std::filesystem::path file;
    double seconds = 0;
};

} // namespace engine
