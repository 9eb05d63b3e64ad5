#pragma once

#include "baker/Bakery.h"

#include <array>

namespace baker {

/// One picture as plain SVG, with its variables filled in and the shared definitions added.
struct Drawing {
    Path source;
    std::string name;
    std::string svg;
    std::array<float, 4> border{}; ///< Nine-slice borders: left, top, right, bottom, in design units.
};

/// The pictures of one source: one for each `<variant>`, or else one named after the file. The `<defs>`
/// of `sharedSources` can be used in all of them. Throws, naming the file, when a source is malformed.
std::vector<Drawing> ReadDrawings(const Path& source, const std::vector<Path>& sharedSources);

} // namespace baker
