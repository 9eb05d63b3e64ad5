#pragma once

#include "baker/Bakery.h"

namespace baker {

/// Adds a job for each folder of sprites under "UI" and for each picture under "Textures". Throws, naming the
/// file, when a source is malformed or two sprites have one name.
void AddPictures(Bakery& bakery);

} // namespace baker
