#pragma once

#include <string_view>

#include "engine/render/Font.h"

namespace engine {

/// Adds a text without marks to a mesh, one unit a pixel, with its top left corner at the origin. Lines end
/// at line feeds and before a character that would pass `wrapWidth`. Returns the text's size.
Vec2 AddPlainText(Mesh& mesh, std::string_view text, const GlyphStyle& style, Color color,
                  float wrapWidth = std::numeric_limits<float>::infinity());

} // namespace engine
