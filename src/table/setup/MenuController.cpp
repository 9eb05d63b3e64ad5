/*
 * Changes scenes by way of a loader scene, and holds the run's pause state and menu helpers.
 * LoadLevel stores the target and starts Load, which raises the splash, tells its listeners and
 * enters the loader scene; UpdateLoader then watches until the target scene is active. Other code
 * can wait on loadIsComplite, as WaitAndActivateMasterServerGUI does.
 */
#include "table/setup/MenuController.h"

#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "table/legacy/kit/Menu.h"
#include "table/setup/Preloader.h"

#include <array>

namespace Game {
namespace {

// LoadLevel(int) indexes this list, so 2 means "Lobby".
constexpr std::array<std::string_view, 4> kSceneOrder{"Enter", "_Loading", "Lobby", "GamePlay"};
constexpr float kProgressWhileLoading = 0.8F;

} // namespace

ENGINE_COMPONENT(MenuController);

void MenuController::Describe(Fields& fields) {
    fields("useNetwork", useNetwork);
    fields("isTouchScreen", isTouchScreen);
    fields("masterServerGUIPrefab", masterServerGUIPrefab);
    fields("layerHelp", layerHelp);
    fields("preloader", preloader);
    fields("loaderCamera", loaderCamera);
    fields("guiCamera", guiCamera);
    fields("loader", loader);
}

void MenuController::OnCreated() {
    avatarURL = Preferences::GetString("TorvanicAvatarURL");
    // Preloader reaches the loader camera through this link, so it must be set before ShowLoader
    // is called.
    preloader->controller = this;
}

void MenuController::Pause(bool pause) {
    isPaused = pause;
    Time::SetScale(pause ? 0 : 1);
}

void MenuController::LoadLevel(std::string name) {
    levelName = std::move(name);
    levelNumber = -1;
    StartRoutine(Load());
}

void MenuController::LoadLevel(int number) {
    // TargetScene prefers a name that is not empty, so an old one would hide the number.
    levelName.clear();
    levelNumber = number;
    StartRoutine(Load());
}

std::string MenuController::TargetScene() const {
    // at() throws for a number outside 0 to 3; -1 becomes a huge index and throws too.
    return levelName.empty() ? std::string(kSceneOrder.at(static_cast<std::size_t>(levelNumber))) : levelName;
}

void MenuController::ShowLoader(bool show) {
    preloader->SetState(show);
    if (guiCamera) {
        guiCamera->SetEnabled(!show);
    }
}

Routine MenuController::Load() {
    ShowLoader(true);
    OnLoadLevel(*this);
    // Reset before the loader scene is entered, so that no flag from an earlier load is taken for
    // this one's.
    loadIsComplite = false;
    LoaderIsDoneUnload = false;
    progress = 0;
    Scenes::Load(loader);

    Routine arrival = UpdateLoader();
    co_await arrival;
    co_await EndOfFrame();
    co_await NextFrame();
    loadIsComplite = true;
}

Routine MenuController::UpdateLoader() {
    // Waiting for the loader scene first matters when the target is the scene already active: the
    // second loop would otherwise end at once.
    while (Scenes::ActiveName() != loader) {
        co_await NextFrame();
    }
    while (Scenes::ActiveName() != TargetScene()) {
        if (LoaderIsDoneUnload) {
            progress = kProgressWhileLoading;
        }
        co_await NextFrame();
    }
    // The splash stays up on arrival in "Enter".
    if (Scenes::ActiveName() != kSceneOrder.front()) {
        ShowLoader(false);
    }
}

Ref<Menu> MenuController::CreatedMenu(const Ref<Menu>& menuRes) const {
    Ref<Menu> menu = Instantiate(menuRes->sceneObject())->Require<Menu>();
    menu->guiCamera = guiCamera;
    if (guiCamera) {
        menu->transform()->SetParent(guiCamera->sceneObject(), Keep::World);
    }
    return menu;
}

Ref<Menu> MenuController::CreatedMenuFromResources(std::string_view path) const {
    return CreatedMenu(SceneObject::Load(path)->Require<Menu>());
}

void MenuController::OnStart() {
    if (useNetwork) {
        masterServerGUI = Instantiate(masterServerGUIPrefab, sceneObject());
    }
}

Routine MenuController::WaitAndActivateMasterServerGUI() {
    while (!loadIsComplite) {
        co_await NextFrame();
    }
    masterServerGUI->SetActive(true);
}

} // namespace Game
