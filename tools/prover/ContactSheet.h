#pragma once

#include <string>

namespace prover {

/// An SVG picture of every layout with its limit, a page to a row.
std::string DrawContactSheet();

} // namespace prover
