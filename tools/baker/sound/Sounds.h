#pragma once

#include "baker/Bakery.h"

namespace baker {

/// Every clip of every Audio/*.sound recipe becomes Audio/<clip name>.wav.
void AddSounds(Bakery& bakery);

} // namespace baker
