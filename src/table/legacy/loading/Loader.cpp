/*
 * Bridges two scenes: when a global controller exists on the first frame, one routine clears the
 * resource manager while a second, named routine feeds the preloader, and then the controller's
 * target scene is loaded.
 */
#include "table/legacy/loading/Loader.h"

#include "engine/core/Scenes.h"
#include "framework/resources/ResourceManager.h"
#include "table/setup/MenuControllerGenerator.h"
#include "table/setup/Preloader.h"

namespace Game {
namespace {

constexpr std::string_view kUpdateLoader = "UpdateLoader";
constexpr float kProgressAfterUnload = 0.2F;

} // namespace

ENGINE_COMPONENT(Loader);

void Loader::OnFirstFrame() {
    if (MenuControllerGenerator::controller()) {
        StartRoutine(UnloadAndMoveOn());
    }
}

Routine Loader::UnloadAndMoveOn() {
    const Ref<MenuController> controller = MenuControllerGenerator::controller();
    // Stored before `UpdateLoader` starts, because that routine reads this handle to choose
    // between 0 and 1.
    unloadUnusedAssets = StartRoutine(UnloadUnusedAssets());
    StartRoutine(UpdateLoader(), kUpdateLoader);
    co_await unloadUnusedAssets;
    // The loop in `UpdateLoader` has no exit of its own.
    StopRoutine(kUpdateLoader);

    controller->LoaderIsDoneUnload = true;
    controller->progress = kProgressAfterUnload;
    // The flag and the progress stay set until the end of this frame before the scene changes.
    co_await EndOfFrame();
    Scenes::Load(controller->TargetScene());
}

Routine Loader::UnloadUnusedAssets() {
    ResourceManager::Instance()->Clear();
    co_await NextFrame();
}

Routine Loader::UpdateLoader() {
    const Ref<MenuController> controller = MenuControllerGenerator::controller();
    while (true) {
        if (!controller->levelName.empty()) {
            // The unloading tells only whether it has finished.
            controller->preloader->UpdateLoader(unloadUnusedAssets ? 0.0F : 1.0F);
        }
        co_await NextFrame();
    }
}

} // namespace Game
