#pragma once

#include "table/setup/MenuController.h"

namespace Game {

/// The first of these in a run sets up the physics and makes the global controller, without which no
/// table starts.
class MenuControllerGenerator : public EngineComponent {
public:
    /// Null until a generator has been created.
    static Ref<MenuController>& controller();

    static bool CheckLayers();
    static void SetPhysics();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void CreateController() const;

    Ref<MenuController> controllerPrefab;
};

} // namespace Game
