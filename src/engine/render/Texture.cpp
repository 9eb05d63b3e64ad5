/*
 * Keeps one shared texture for each resource path and tracks which rows of a painted one have
 * changed. `LoadAll` goes through `Load`, so both hand out the same textures.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

/// The game has few pictures; keeping them all spares decoding one again at every change of scene.
struct LoadedTextures {
    std::map<std::string, TexturePtr, std::less<>> byPath;
};

} // namespace

TexturePtr Texture::Load(std::string_view path) {
    auto& loaded = PerRun<LoadedTextures>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        return known->second;
    }
    const std::filesystem::path file = Assets::Locate(std::string(path) + ".png");
    return loaded.emplace(path, std::make_shared<Texture>(file, ReadPngSize(file))).first->second;
}

std::vector<TexturePtr> Texture::LoadAll() {
    std::vector<TexturePtr> all;
    for (const char* folder : {"UI", "Textures"}) {
        std::ranges::transform(Assets::List(folder, ".png"), std::back_inserter(all), Load);
    }
    return all;
}

Texture::Texture(std::filesystem::path file, glm::ivec2 size) : m_File(std::move(file)), m_Size(size) {}

Texture::Texture(Image pixels) : m_Size(pixels.width, pixels.height), m_Pixels(std::move(pixels)) {}

Vec2 Texture::ShareCovering(Vec2 area) const {
    // The side that needs the larger stretch shows whole: a 200x100 picture over a 100x100 area
    // stretches by (0.5, 1), so half its width and all its height show.
    const Vec2 stretch = area / Vec2(m_Size);
    const float most = std::max(stretch.x, stretch.y);
    return most > 0 ? stretch / most : Vec2(1);
}

Image& Texture::Paint(int top, int rows) {
    // Equal bounds mean that no change is noted; without that test the first range would start at
    // row 0. `Paint(10, 5)` and then `Paint(2, 3)` give rows 2 up to 15, with the untouched ones
    // between included.
    m_ChangedTop = m_ChangedTop == m_ChangedBottom ? top : std::min(m_ChangedTop, top);
    m_ChangedBottom = std::max(m_ChangedBottom, top + rows);
    return m_Pixels;
}

void ParseField(std::string_view path, TexturePtr& texture) {
    texture = path.empty() ? nullptr : Texture::Load(path);
}

} // namespace engine
