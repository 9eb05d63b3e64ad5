#include "engine/core/PerRun.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

std::function<void()> TakeYoungest() {
    const std::scoped_lock lock(PerRunMutex());
    if (CleanUps().empty()) {
        return nullptr;
    }
    std::function<void()> youngest = std::move(CleanUps().back());
    CleanUps().pop_back();
    return youngest;
}

} // namespace

std::recursive_mutex& PerRunMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    // Outside the lock: a destructor may join a thread that is itself asking for per-run state.
    while (const std::function<void()> cleanUp = TakeYoungest()) {
        cleanUp();
    }
}

} // namespace engine::detail
