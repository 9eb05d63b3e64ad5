#include "table/legacy/loading/Loader.h"

#include "engine/core/Scenes.h"
#include "framework/resources/ResourceManager.h"
#include "table/setup/MenuControllerGenerator.h"
#include "table/setup/Preloader.h"

namespace Game {
namespace {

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
    ResourceManager::Instance()->Clear();
    if (!controller->levelName.empty()) {
        controller->preloader->UpdateLoader(1);
    }
    co_await NextFrame();

    controller->LoaderIsDoneUnload = true;
    controller->progress = kProgressAfterUnload;
    co_await EndOfFrame();
    Scenes::Load(controller->TargetScene());
}

} // namespace Game
