/*
 * Sets up physics and the one global controller when the first generator of a run is created.
 * Later generators find the controller in per-run storage, wake its server GUI if there is one and
 * give cue control back. One table of layers drives both the collision setup and the check that
 * the layers exist.
 */
#include "table/setup/MenuControllerGenerator.h"

#include "engine/core/Preferences.h"
#include "engine/physics/Physics.h"
#include "table/setup/TableLayers.h"

namespace Game {
namespace {

constexpr std::string_view kStartedBefore = "IsFirstTimeStarted";
constexpr int kLayerCount = 32;

constexpr LayerMask kBalls = Layers::Mask({kBallLayer, kMainBallLayer});
constexpr LayerMask kTable = Layers::Mask({kWallLayer, kClothLayer});

/// Each layer, with all that it collides with.
constexpr std::array<std::pair<std::string_view, LayerMask>, 6> kMatrix{{
    {kBallLayer, kBalls | kTable},
    {kCanvasLayer, 0},
    {kWallLayer, kBalls},
    {kMainBallLayer, Layers::Mask({kBallLayer}) | kTable},
    {kClothLayer, kBalls},
    {kGuiLayer, 0},
}};

struct GlobalController {
    Ref<MenuController> instance;
};

} // namespace

ENGINE_COMPONENT(MenuControllerGenerator);

// Returned by reference, because CreateController assigns the new controller through it.
Ref<MenuController>& MenuControllerGenerator::controller() {
    return PerRun<GlobalController>().instance;
}

void MenuControllerGenerator::Describe(Fields& fields) {
    fields("controllerPrefab", controllerPrefab);
}

void MenuControllerGenerator::OnCreated() {
    if (!controller()) {
        SetPhysics();
        CreateController();
    } else if (controller()->masterServerGUI) {
        controller()->masterServerGUI->SetActive(true);
    }
    controller()->canControlCue = true;
}

void MenuControllerGenerator::CreateController() const {
    const Ref<SceneObject> object = Instantiate(controllerPrefab->sceneObject());
    object->SetName("Controller");
    object->KeepAcrossScenes();
    controller() = object->Require<MenuController>();
    // Read before the preference is written below, or no run would count as the first.
    controller()->IsFirstTimeStarted = Preferences::GetInt(kStartedBefore) != 1;
    Preferences::SetInt(kStartedBefore, 1);

    // The help object is kept, and an error logged, when a layer is missing.
    if (CheckLayers()) {
        Destroy(controller()->layerHelp);
    } else {
        Log::Error(
            "Please add the layers \n Ball, Canvas, Wall, MainBall, Graund, GUI \nas shown in the image ");
    }
}

bool MenuControllerGenerator::CheckLayers() {
    // Layer 0 counts as missing, just as a negative result does.
    return std::ranges::all_of(kMatrix, [](const auto& row) { return Layers::Find(row.first) >= 1; });
}

void MenuControllerGenerator::SetPhysics() {
    Physics::Settings() = {.gravity = kUp * -9.81F, .bounceThreshold = 0.1F, .sleepThreshold = 0.1F};
    Time::SetPhysicsStep(0.01);
    for (const auto& [name, collides] : kMatrix) {
        const int layer = Layers::Find(name);
        // A layer that was not found has a negative number, and the loop then skips its row.
        for (int other = 0; layer >= 0 && other < kLayerCount; ++other) {
            // The last argument means "ignore", so it is true where the mask lacks the other
            // layer. Ball with Wall is set from both rows, so the two must agree or the later one
            // wins.
            Physics::IgnoreLayerCollision(layer, other, (collides & Layers::Mask(other)) == 0);
        }
    }
}

} // namespace Game
