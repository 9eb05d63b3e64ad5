#pragma once

#include "baker/Bakery.h"

namespace baker {

/// The tables under Data/, checked and written as JSON; docs/data.md describes their sources.
void AddConfiguration(Bakery& bakery);
void AddLevels(Bakery& bakery);
void AddWords(Bakery& bakery);

inline void AddTables(Bakery& bakery) {
    AddConfiguration(bakery);
    AddLevels(bakery);
    AddWords(bakery);
}

} // namespace baker
