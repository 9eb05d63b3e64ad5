#pragma once

#include "engine/core/EngineComponent.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// Whether a new parent leaves an object where it is in the world, or with the same local values.
enum class Keep { Local, World };

/// Whether it is an error if nobody has the method that is called by name.
enum class Receiver { Required, Optional };

/// A node of the scene: a name, a place under its parent, children and components. The world owns it.
class SceneObject final : public Object {
public:
    /// A new active object at its parent's origin, on its parent's layer.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// The template at a resource path ("UI/Prefabs/Panel_Lobby"), or null if there is none. A template is
    /// outside the world: no hook runs on it and it lasts for the run. A malformed one throws `AssetError`.
    static Ref<SceneObject> Load(std::string_view resourcePath);

    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    /// Unique in this run.
    int InstanceId() const { return m_InstanceId; }

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// A root with this mark survives scene loads, with all that is under it.
    void KeepAcrossScenes() { m_KeptAcrossScenes = true; }

    Ref<SceneObject> Parent() const;
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::Local);
    bool IsUnder(const SceneObject& ancestor) const; ///< Also true of the object itself.

    /// The span is good only until the children change; `ChildList` is a copy.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return m_Children; }
    std::vector<Ref<SceneObject>> ChildList() const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<SceneObject> Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at "a/b/c", active or not; ".." steps up and an empty path is the object itself.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The object at `path`, or its component `T`. Throws, naming the path, if it is not there.
    template <class T = SceneObject>
    Ref<T> Require(std::string_view path = {}) const;

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const; ///< The lengths of the axes in the world.
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const; ///< 0 along an axis that is scaled to nothing.

    /// Changes whenever `LocalToWorld` may have.
    std::uint32_t TransformVersion() const;

    /// On an active object the component's `OnCreated` and `OnActivated` run before this returns.
    template <std::derived_from<EngineComponent> T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    template <std::derived_from<EngineComponent> T>
    Ref<T> FindOrAddComponent();
    Ref<EngineComponent> AddComponent(const ComponentType& type);

    std::span<const std::unique_ptr<EngineComponent>> Components() const { return m_Components; }

    /// `T` is a component class or an interface. "In children" and "in parent" begin at the object itself.
    template <class T>
    Ref<T> FindComponent() const;
    template <class T>
    Ref<T> FindComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> FindComponentInParent(Inactive inactive = Inactive::Include) const;
    template <class T>
    std::vector<Ref<T>> FindComponents() const;
    template <class T>
    std::vector<Ref<T>> FindComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> FindComponentsInParent(Inactive inactive = Inactive::Include) const;
    Ref<EngineComponent> FindComponent(std::string_view className) const;

    /// Keeps a plain object (a window, a sub-view) alive for exactly as long as this scene object.
    template <std::derived_from<Object> T>
    Ref<T> Adopt(std::unique_ptr<T> object);

    /// Calls an exposed method on the components of this object, of it and its parents, or of all under it.
    void Send(std::string_view method, const std::any& argument = {}, Receiver receiver = Receiver::Required);
    void SendUpwards(std::string_view method, const std::any& argument = {},
                     Receiver receiver = Receiver::Required);
    void Broadcast(std::string_view method, const std::any& argument = {},
                   Receiver receiver = Receiver::Required);

private:
    friend class Stage;

    enum class Reach { Self, Children, Parents };

    /// Returns true to end the search.
    using Visitor = std::function<bool(EngineComponent&)>;

    SceneObject(std::string name, int instanceId);

    bool Visit(Reach reach, Inactive inactive, const Visitor& visit) const;
    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const;
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const;
    void CallByName(Reach reach, std::string_view method, const std::any& argument, Receiver receiver);
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;

    Ref<EngineComponent> Attach(std::unique_ptr<EngineComponent> component, const ComponentType& type);
    void AppendChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void UpdateActivity();
    void MarkActivity(std::vector<Ref<EngineComponent>>& affected);
    void InvalidateTransform();

    std::string m_Name;
    std::string m_Tag;
    int m_InstanceId;
    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_KeptAcrossScenes = false;
    bool m_Dying = false;

    SceneObject* m_Parent = nullptr; ///< Of a root, the stage's hidden holder.
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<EngineComponent>> m_Components;
    std::vector<std::unique_ptr<Object>> m_Adopted;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = kNoRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_LocalToWorld{1};
    mutable bool m_TransformIsStale = true;
    mutable std::uint32_t m_TransformVersion = 0;
};

/// A copy of a template or of a live object, named like it with "(Clone)" added, with the same local
/// values. References among the copied objects lead to the copies. Null if `original` is.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);

/// The same at a place in the world.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent = nullptr);

/// Destroys a scene object, with all under it, or a component: at the end of the frame, or of the one in
/// which `delay` seconds of game time have passed.
void Destroy(const Ref<Object>& target, float delay = 0);

/// The hooks run and references turn null now. The memory stays until the end of the frame, so an object
/// may do this to itself.
void DestroyImmediately(const Ref<Object>& target);

/// The same for a plain object: it expires now and is freed at the end of the frame.
void Retire(std::unique_ptr<Object> object);

/// The hidden object that all roots hang under, for searching and walking the whole world.
SceneObject& WorldRoot();

/// The first active object of this name, anywhere.
Ref<SceneObject> FindSceneObject(std::string_view name);

/// Changes whenever any object is added, removed, moved in the hierarchy, activated or deactivated, or
/// gains or loses a component.
std::uint32_t HierarchyVersion();

template <class T>
Ref<T> FindObjectOfType() {
    return WorldRoot().FindComponentInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    return WorldRoot().FindComponentsInChildren<T>();
}

} // namespace engine

#include "engine/core/SceneObjectTemplates.h"
