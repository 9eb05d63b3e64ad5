#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

/// A scene load that is spread over frames.
struct AsyncSceneLoad {
    /// The progress at which the scene is read and only waits to be let in.
    static constexpr float kReady = 0.9F;

    float progress = 0;
    bool isDone = false;
    bool allowActivation = true;
};

/// A scene is the file "Scenes/<name>.xml". Loading one destroys every root that is not kept across scenes.
namespace Scenes {

/// Carried out at the end of the frame; of several requests the last one counts. A scene that is missing
/// or malformed ends the run with `World::Fail`.
void Load(std::string name);
std::shared_ptr<AsyncSceneLoad> LoadAsync(std::string name);

bool IsLoadPending();

/// Empty before the first load.
const std::string& ActiveName();

/// Raised with the new scene's name: before its objects wake, and after.
Event<const std::string&>& ActiveChanged();
Event<const std::string&>& Loaded();

} // namespace Scenes

namespace detail {

void CarryOutSceneLoad();

} // namespace detail
} // namespace engine
