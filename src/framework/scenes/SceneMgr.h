#pragma once

#include "framework/Singleton.h"
#include "framework/scenes/BaseScene.h"

namespace Game {

/// Knows which class drives which scene, and which scene object is the current one.
class SceneMgr final : public Singleton<SceneMgr> {
public:
    using SceneClass = std::unique_ptr<BaseScene> (*)();

    /// The first registration of a name holds.
    template <std::derived_from<BaseScene> T>
    void RegisterScene(std::string_view sceneName) {
        if (!sceneName.empty()) {
            m_ScenesDic.emplace(sceneName,
                                []() -> std::unique_ptr<BaseScene> { return std::make_unique<T>(); });
        }
    }

    /// Null for an unknown name.
    SceneClass GetScene(std::string_view sceneName) const;

    /// Null between scenes.
    const Ref<BaseScene>& currentScene() const { return m_CurrentScene; }

    void InternalCall_AwakeScene(const std::string& sceneName, const Ref<SceneObject>& object);
    void InternalCall_DestroyScene() { m_CurrentScene = nullptr; }

private:
    void OnInit() override;

    std::map<std::string, SceneClass, std::less<>> m_ScenesDic;
    Ref<BaseScene> m_CurrentScene;
};

/// The one component of every scene file that brings the scene's class to life.
class SceneDriver final : public EngineComponent {
public:
    static const std::string& GetCurrentSceneName();
    void CallAwakeScene(const std::string& sceneName);
    static void CallDestroyScene();

    void OnCreated() override { CallAwakeScene(GetCurrentSceneName()); }
    void OnDestroyed() override { CallDestroyScene(); }
};

} // namespace Game
