#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Game {

class Menu;
class Preloader;

/// The object "Controller", which lasts for the run: the switches that every table shares, and an older way
/// of changing scenes through a loader scene.
class MenuController : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override {}

    /// The back key is the scenes' to answer; the controller leaves it alone.
    void OnGoBack() {}

    void Pause(bool pause);

    void LoadLevel(std::string name);
    /// By its place in the order of the scenes.
    void LoadLevel(int number);
    /// The name of the scene that is to be loaded.
    std::string TargetScene() const;

    /// A copy of a 3D menu, or of the one at a resource path, that hangs under `guiCamera` and uses it.
    Ref<Menu> CreatedMenu(const Ref<Menu>& menuRes) const;
    Ref<Menu> CreatedMenuFromResources(std::string_view path) const;

    void OnStart();
    Routine WaitAndActivateMasterServerGUI();

    bool canControlCue = true; ///< Dragging on the table turns the cue.
    bool canRotateCue = true;
    bool isTouchScreen = false;
    bool IsFirstTimeStarted = false;
    bool isPaused = false;
    bool useNetwork = true;
    std::string avatarURL;

    Ref<SceneObject> masterServerGUI;
    Ref<SceneObject> masterServerGUIPrefab;
    Ref<SceneObject> layerHelp;
    Ref<Preloader> preloader;
    Ref<Camera> loaderCamera;
    Ref<Camera> guiCamera;

    std::string loader = "Loader";
    std::string levelName;
    int levelNumber = -1;
    bool LoaderIsDoneUnload = false;
    float progress = 0;
    bool loadIsComplite = false;
    /// Hears that the loading path starts.
    using LoadLevelHandler = Event<MenuController&>;
    LoadLevelHandler OnLoadLevel;

private:
    Routine Load();
    Routine UpdateLoader();
    void ShowLoader(bool show);
};

} // namespace Game
