#pragma once

#include "framework/Prelude.h"
#include "table/GameMode.h"

namespace Game {

class CueController;

/// Starts the scene's table with the controller that the mode calls for.
class CueInit : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void StartGame(GameMode mode, AIType t);

    /// A shot at full force, for trying a table without the interface.
    void OnclickShot();

    Ref<CueController> cueController;

private:
    Ref<SceneObject> m_ControllerObject;
    Ref<SceneObject> TablePhysics;
    bool OpenTest = false; ///< Start by itself, in single play and deaf to touches.
};

} // namespace Game
