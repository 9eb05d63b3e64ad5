#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// The widths of the edges of a nine-slice picture, which keep their size when it is stretched.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// One named picture of an atlas.
struct AtlasSprite {
    TexturePtr texture;
    Vec2 uvTopLeft{0};
    Vec2 uvSize{1};
    Vec2 size{0};    ///< In design units.
    Borders borders; ///< In design units.

    /// The texture coordinate of a point given from (0, 0) at the bottom left to (1, 1).
    Vec2 Uv(Vec2 fraction) const { return uvTopLeft + uvSize * Vec2(fraction.x, 1 - fraction.y); }
};

/// Many sprites packed into one texture. Atlases and their sprites last for the whole run.
class Atlas {
public:
    /// The atlas at a resource path such as "UI/Atlas/common", or null.
    static const Atlas* Load(std::string_view path);

    /// The sprite of that name in whichever atlas under "UI/Atlas/" has it, or null.
    static const AtlasSprite* FindSprite(std::string_view name);

    /// Throws `AssetError` for a damaged description.
    Atlas(std::string_view path, const std::string& description);

    const AtlasSprite* Find(std::string_view name) const;

private:
    std::map<std::string, AtlasSprite, std::less<>> m_Sprites;
};

/// These read a template's fields: a sprite by its name, and an atlas by its resource path.
void ParseField(std::string_view name, const AtlasSprite*& sprite);
void ParseField(std::string_view path, const Atlas*& atlas);

} // namespace engine
