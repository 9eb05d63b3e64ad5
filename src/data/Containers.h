#pragma once

#include "framework/util/SerializableDictionary.h"

#include <vector>

namespace Game {

/// Containers for the records that the versus rules keep.
using IntIntDict = SerializableDictionary<int, int>;
using IntListDict = SerializableDictionary<int, std::vector<int>>;

struct ListInt {
    std::vector<int> Targets;
};

} // namespace Game
