#pragma once

#include <cstdlib>

/// How often a seeded trial is repeated: `usual`, unless BILLIARDS_TRIALS asks for a long run.
inline int Trials(int usual) {
    const char* wanted = std::getenv("BILLIARDS_TRIALS");
    return wanted != nullptr ? std::atoi(wanted) : usual;
}
