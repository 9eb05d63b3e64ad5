#pragma once

#include "engine/core/SceneObject.h"

#include <array>

namespace engine {

/// The engine's own keeper of the scene objects: it makes, copies, calls and destroys them. Everything
/// outside the engine's core uses the functions of SceneObject.h instead.
class Stage {
public:
    enum class Call { PhysicsStep, Frame, LateFrame };
    enum class Survivors { None, KeptAcrossScenes };

    Stage();

    SceneObject& Root() { return *m_Root; }
    std::uint32_t HierarchyVersion() const { return m_HierarchyVersion; }
    void NoteHierarchyChange() { ++m_HierarchyVersion; }

    /// Both give an object that is outside the world, and asleep, until it enters.
    std::unique_ptr<SceneObject> NewObject(std::string name);
    std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    Ref<SceneObject> Enter(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent);

    /// Makes roots of the children of `scene`. They are all in the world before the first one wakes.
    void EnterScene(std::unique_ptr<SceneObject> scene);

    void AwaitFirstFrame(EngineComponent& component);
    void RunFirstFrames();
    void Run(Call call);

    /// Calls every component that has been created.
    void TellAll(const std::function<void(EngineComponent&)>& tell);

    void DestroyLater(const Ref<Object>& target, float delay);
    void DestroyNow(const Ref<Object>& target);
    void DestroyDue();
    void DestroyRoots(Survivors survivors);
    void Bury(std::unique_ptr<Object> object);
    void FreeDestroyed();

private:
    struct Copying;

    struct Doomed {
        Ref<Object> target;
        double due = 0;
    };

    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, Copying& copying);
    void Enlist(EngineComponent& component, Call call);
    void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    void DestroyComponent(EngineComponent& component);
    static void MarkDying(SceneObject& object, std::vector<Ref<EngineComponent>>& components);
    static void SayFarewell(const std::vector<Ref<EngineComponent>>& components);
    static void ExpireBranch(SceneObject& object);

    int m_LastInstanceId = 0;
    std::uint32_t m_HierarchyVersion = 0;
    std::unique_ptr<SceneObject> m_Root;
    std::vector<Ref<EngineComponent>> m_AwaitingFirstFrame;
    std::array<std::vector<EngineComponent*>, 3> m_Callees; ///< By `Call`, in execution order.
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

} // namespace engine
