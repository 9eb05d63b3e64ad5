#pragma once

#include "baker/pictures/Drawing.h"
#include "baker/pictures/Image.h"

namespace baker {

/// Paints a drawing with rsvg-convert, `scale` pixels to the unit. Throws, naming the source, on failure.
Image Rasterize(const Drawing& drawing, float scale);

} // namespace baker
