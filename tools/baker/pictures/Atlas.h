#pragma once

#include "baker/pictures/Drawing.h"
#include "baker/pictures/Image.h"

namespace baker {

/// Pixels for each design unit. A 1440p screen needs 1.33.
inline constexpr float kAtlasScale = 1.5F;

struct Atlas {
    Image image;
    std::string index; ///< The text of the ".atlas" file.
};

/// Paints the drawings and packs them into one picture. Throws, naming `folder`, when they do not fit.
Atlas MakeAtlas(const Path& folder, const std::vector<Drawing>& drawings);

} // namespace baker
