#include "engine/render/Atlas.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".atlas";

struct LoadedAtlases {
    std::map<fs::path, Atlas> byFile;
    std::vector<const Atlas*> shared; ///< Those that are searched for a bare sprite name, in name order.

    const Atlas& Load(const fs::path& file) { return byFile.try_emplace(file, file).first->second; }

    void LoadShared() {
        std::error_code missingFolder;
        const std::set<fs::path> files(fs::directory_iterator(Assets::Locate("UI/Atlas"), missingFolder), {});
        for (const fs::path& file : files) {
            if (file.extension() == kExtension) {
                shared.push_back(&Load(file));
            }
        }
    }
};

} // namespace

const Atlas* Atlas::Load(std::string_view path) {
    const fs::path file = Assets::Locate(std::string(path).append(kExtension));
    std::error_code unusablePath;
    return fs::exists(file, unusablePath) ? &PerRun<LoadedAtlases>().Load(file) : nullptr;
}

const AtlasSprite* Atlas::FindSprite(std::string_view name) {
    auto& atlases = PerRun<LoadedAtlases>();
    if (atlases.shared.empty()) {
        atlases.LoadShared();
    }
    for (const Atlas* atlas : atlases.shared) {
        if (const AtlasSprite* sprite = atlas->Find(name)) {
            return sprite;
        }
    }
    return nullptr;
}

Atlas::Atlas(const fs::path& file) {
    std::ifstream lines(file);
    std::string word;
    float scale = 0;
    if (!(lines >> word >> scale >> std::ws) || word != "scale" || scale <= 0) {
        throw std::runtime_error(fmt::format("{}:1: expected the atlas's scale", file.string()));
    }
    const fs::path picture = fs::path(file).replace_extension(".png");
    const auto texture = std::make_shared<Texture>(picture, ReadPngSize(picture));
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
        if (!std::getline(fields >> std::ws, name) || size.x <= 0 || size.y <= 0) {
            throw std::runtime_error(fmt::format("{}:{}: expected a sprite", file.string(), lineNumber));
        }
        m_Sprites[name] = {texture,
                           corner / textureSize,
                           (corner + size) / textureSize,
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
