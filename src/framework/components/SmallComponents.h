#pragma once

#include "framework/Prelude.h"

namespace engine {
class Camera;
} // namespace engine

namespace Game {

/// Spins its object.
class SimpleRotate final : public EngineComponent {
public:
    void Describe(Fields& fields) override { fields("rotateSpeed", rotateSpeed); }
    void OnFrame() override;

    Vec3 rotateSpeed{0}; ///< Degrees a second about the object's own axes.
};

/// Widens an orthographic camera's view on a screen that is narrower than the design.
class ScreenAdaptor final : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<Camera> Camera2D;
    int Design_width = 1920;
    int Design_height = 1080;
};

/// Moves its object in x and z so that the sprites under it are centred on where it stood.
class CorrectPos final : public EngineComponent {
public:
    /// The box round the sprites always holds the world's origin too.
    void Reposition();

    /// Gives `target` this component if it has none. An empty list leaves `ignoreObjects` as it is.
    static void RepositionTarget(const Ref<SceneObject>& target, std::vector<Ref<SceneObject>> ignoreObjs);

    void Describe(Fields& fields) override { fields("ignoreObjects", ignoreObjects); }

    std::vector<Ref<SceneObject>> ignoreObjects;
};

/// Marks a trigger that nothing reacts to.
class ReflactionChecker final : public EngineComponent {};

} // namespace Game
