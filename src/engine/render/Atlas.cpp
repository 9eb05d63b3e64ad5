/*
 * Reads text descriptions of packed textures and finds sprites in them by name. Load builds each
 * atlas once per run and keeps it; FindSprite goes through the shared ones in order, so the first
 * atlas that has the name wins. The ParseField overloads turn a failed lookup into an exception.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".atlas";

// Callers keep pointers to these atlases and their sprites. A std::map does not move its elements
// as it grows, which another container might.
struct LoadedAtlases {
    std::map<std::string, Atlas, std::less<>> byPath;
    std::vector<const Atlas*> shared; ///< Those that are searched for a bare sprite name, in name order.
};

} // namespace

const Atlas* Atlas::Load(std::string_view path) {
    auto& loaded = PerRun<LoadedAtlases>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        return &known->second;
    }
    // A missing description is not remembered, so asking again reads again.
    const std::optional<std::string> description = Assets::Read(std::string(path).append(kExtension));
    return description ? &loaded.try_emplace(std::string(path), path, *description).first->second : nullptr;
}

const AtlasSprite* Atlas::FindSprite(std::string_view name) {
    auto& atlases = PerRun<LoadedAtlases>();
    if (atlases.shared.empty()) {
        std::ranges::transform(Assets::List("UI/Atlas", kExtension), std::back_inserter(atlases.shared),
                               Load);
    }
    for (const Atlas* atlas : atlases.shared) {
        if (const AtlasSprite* sprite = atlas->Find(name)) {
            return sprite;
        }
    }
    return nullptr;
}

Atlas::Atlas(std::string_view path, const std::string& description) {
    std::istringstream lines(description);
    std::string word;
    float scale = 0;
    // Skipping white space here also takes the line break, so the loop below starts on the first
    // sprite.
    if (!(lines >> word >> scale >> std::ws) || word != "scale" || scale <= 0) {
        throw AssetError(fmt::format("{}.atlas:1: expected the atlas's scale", path));
    }
    const TexturePtr texture = Texture::Load(path);
    const Vec2 textureSize = texture->Size();

    int lineNumber = 2;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        std::istringstream fields(line);
        Vec2 corner{0};
        Vec2 size{0};
        Borders edge;
        std::string name;
        fields >> corner.x >> corner.y >> size.x >> size.y >> edge.left >> edge.top >> edge.right >>
            edge.bottom;
        // The name is the rest of the line and may contain spaces. A number that fails to parse
        // makes this read fail too.
        if (!std::getline(fields >> std::ws, name) || size.x <= 0 || size.y <= 0) {
            throw AssetError(fmt::format("{}.atlas:{}: expected a sprite", path, lineNumber));
        }
        // At scale 2, a sprite 256 pixels wide in a texture of 1024 gets a uv width of 0.25 and a
        // design width of 128. A repeated name replaces the earlier sprite.
        m_Sprites[name] = {texture,
                           corner / textureSize,
                           size / textureSize,
                           size / scale,
                           {edge.left / scale, edge.top / scale, edge.right / scale, edge.bottom / scale}};
    }
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}

void ParseField(std::string_view name, const AtlasSprite*& sprite) {
    sprite = Atlas::FindSprite(name);
    // An empty name is allowed and means no sprite.
    if (sprite == nullptr && !name.empty()) {
        throw std::invalid_argument("there is no such sprite");
    }
}

void ParseField(std::string_view path, const Atlas*& atlas) {
    atlas = Atlas::Load(path);
    if (atlas == nullptr) {
        throw std::invalid_argument("there is no such atlas");
    }
}

} // namespace engine
