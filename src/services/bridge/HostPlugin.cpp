/*
 * Owns the run's one host and passes its answers to the bridge object by callback name.
 */
#include "services/bridge/HostPlugin.h"

#include "framework/Prelude.h"

namespace Game {

void HostPlugin::Attach(std::unique_ptr<HostPlugin> plugin) {
    PerRun<std::unique_ptr<HostPlugin>>() = std::move(plugin);
}

HostPlugin* HostPlugin::Attached() {
    return PerRun<std::unique_ptr<HostPlugin>>().get();
}

void HostPlugin::Answer(std::string_view callback, std::string text) {
    // Without the bridge object in the scene, the answer is dropped.
    if (const Ref<SceneObject> bridge = FindSceneObject("(singleton)SDKManager")) {
        bridge->Send(callback, std::move(text));
    }
}

} // namespace Game
