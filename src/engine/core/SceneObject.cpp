/*
 * Builds and changes the scene tree. Each node owns its children and components, while callers are
 * given a Ref. Moving an object or adding a component first edits these lists, then notes the
 * change in the run's Stage, and last brings the component life cycle up to date. Component
 * searches and calls by name share one walk, Visit. Creation, copying and destruction are handed
 * on to the Stage.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SceneObject::SceneObject(std::string name, int instanceId)
    : m_Name(std::move(name)), m_InstanceId(instanceId) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    Stage& stage = PerRun<Stage>();
    std::unique_ptr<SceneObject> object = stage.NewObject(std::move(name));
    object->m_Layer = parent ? parent->m_Layer : 0;
    return stage.Enter(std::move(object), parent);
}

std::string SceneObject::Path() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + '/' + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_Active, active) != active) {
        UpdateActivity();
    }
}

void SceneObject::UpdateActivity() {
    PerRun<Stage>().NoteHierarchyChange();
    // The whole branch changes before any hook runs, so that no hook sees it half changed.
    // The list is lent, so that switching a pooled sound or effect allocates nothing.
    struct Spare {
        std::vector<Ref<EngineComponent>> list;
    };
    // Taking the list out leaves an empty one in the shared slot, so a hook that switches another
    // object fills its own list and not the one being walked below.
    std::vector<Ref<EngineComponent>> affected = std::exchange(PerRun<Spare>().list, {});
    MarkActivity(affected);
    for (const Ref<EngineComponent>& component : affected) {
        if (component) {
            component->UpdateLifeCycle();
        }
    }
    affected.clear();
    PerRun<Spare>().list = std::move(affected);
}

// The flag depends on the parent's, so parents are marked before children, and an unchanged result
// means that nothing below can change either. Components are listed after those of the children:
// for A with a child B, the hooks of B run first.
void SceneObject::MarkActivity(std::vector<Ref<EngineComponent>>& affected) {
    const bool active = m_Active && m_Parent != nullptr && m_Parent->m_ActiveInHierarchy;
    if (std::exchange(m_ActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& child : m_Children) {
        child->MarkActivity(affected);
    }
    for (const auto& component : m_Components) {
        affected.emplace_back(component.get());
    }
}

Ref<SceneObject> SceneObject::Parent() const {
    return m_Parent != &WorldRoot() ? m_Parent : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject& holder = parent ? *parent : WorldRoot();
    // Without m_Parent the object is outside the tree or is the holder itself. IsUnder also counts
    // the object itself, so this refuses both self-parenting and a cycle.
    if (m_Parent == nullptr || holder.IsUnder(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put under {}", Path(), holder.Path()));
    }
    if (&holder == m_Parent || m_Dying) {
        return;
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scaleBefore = m_Parent->Scale();
    holder.AppendChild(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 scaleAfter = holder.Scale();
        // Scale() gives lengths, so a product above 0 means that no axis is 0 and the division is
        // possible. A local scale of 2 moved from a parent of scale 3 to one of scale 6 becomes 2
        // * 3 / 6 = 1.
        if (scaleAfter.x * scaleAfter.y * scaleAfter.z > 0) {
            SetLocalScale(m_LocalScale * scaleBefore / scaleAfter);
        }
    }
    UpdateActivity();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent != nullptr && m_Parent->IsUnder(ancestor));
}

void SceneObject::AppendChild(std::unique_ptr<SceneObject> child) {
    child->m_Parent = this;
    child->InvalidateTransform();
    m_Children.push_back(std::move(child));
}

// Needs a parent. The returned pointer is the sole owner, so dropping it deletes the object.
// SiblingIndex reads m_Parent, which is therefore cleared last.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

std::vector<Ref<SceneObject>> SceneObject::ChildList() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(m_Children.size());
    for (const auto& child : m_Children) {
        list.emplace_back(child.get());
    }
    return list;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[static_cast<std::size_t>(index)].get() : nullptr;
}

int SceneObject::SiblingIndex() const {
    if (m_Parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (SceneObject* parent = m_Parent) {
        std::unique_ptr<SceneObject> self = Detach();
        m_Parent = parent;
        auto& siblings = parent->m_Children;
        // The count no longer includes the object: of three children, index 5 is clamped to 2,
        // which is the end. A negative index means the front.
        siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
        PerRun<Stage>().NoteHierarchyChange();
    }
}

// Takes one name off the front and lets the next object resolve the rest: for "a/b/c", child a
// looks for "b/c". Empty steps and "." stay on the same object, so "/a" works like "a".
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name.empty() || name == ".") {
        return rest.empty() ? const_cast<SceneObject*>(this) : Find(rest);
    }
    if (name == "..") {
        // Reads m_Parent and not Parent(), so "../Other" from a root reaches another root through
        // the hidden holder.
        return m_Parent != nullptr ? m_Parent->Find(rest) : nullptr;
    }
    for (const auto& child : m_Children) {
        if (child->m_Name == name) {
            // The first child of this name decides. If the rest is not found under it, later
            // siblings with the same name are not tried.
            return child->Find(rest);
        }
    }
    return nullptr;
}

void SceneObject::ThrowMissing(std::string_view path, const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {} at \"{}\"", Path(), TypeName(type), path));
}

Ref<EngineComponent> SceneObject::AddComponent(const ComponentType& type) {
    return Attach(type.create(), type);
}

// The back pointer and the type must be set before UpdateLifeCycle, as hooks may use them. A
// component added to a dying object is marked dying too.
Ref<EngineComponent> SceneObject::Attach(std::unique_ptr<EngineComponent> component,
                                         const ComponentType& type) {
    Ref<EngineComponent> added = component.get();
    component->m_SceneObject = this;
    component->m_Type = &type;
    component->m_Dying = m_Dying;
    m_Components.push_back(std::move(component));
    PerRun<Stage>().NoteHierarchyChange();
    added->UpdateLifeCycle();
    return added;
}

// Returns true as soon as `visit` does. An inactive object that is skipped still passes the search
// up to its parent, but ends it downwards, since nothing under it can be active. The lists are
// walked in place, so `visit` must not change them.
bool SceneObject::Visit(Reach reach, Inactive inactive, const Visitor& visit) const {
    const bool wanted = inactive == Inactive::Include || m_ActiveInHierarchy;
    if (wanted && std::ranges::any_of(m_Components, [&](const auto& each) { return visit(*each); })) {
        return true;
    }
    if (reach == Reach::Parents) {
        return m_Parent != nullptr && m_Parent->Visit(reach, inactive, visit);
    }
    return reach == Reach::Children && wanted && std::ranges::any_of(m_Children, [&](const auto& child) {
               return child->Visit(reach, inactive, visit);
           });
}

Ref<EngineComponent> SceneObject::FindComponent(std::string_view className) const {
    for (const auto& owned : m_Components) {
        EngineComponent& component = *owned;
        // Compares the name of the actual class, so a base class name does not find a derived
        // component, unlike the templates with their dynamic_cast.
        if (TypeName(typeid(component)) == className) {
            return &component;
        }
    }
    return nullptr;
}

void SceneObject::Send(std::string_view method, const std::any& argument, Receiver receiver) {
    CallByName(Reach::Self, method, argument, receiver);
}

void SceneObject::SendUpwards(std::string_view method, const std::any& argument, Receiver receiver) {
    CallByName(Reach::Parents, method, argument, receiver);
}

void SceneObject::Broadcast(std::string_view method, const std::any& argument, Receiver receiver) {
    CallByName(Reach::Children, method, argument, receiver);
}

void SceneObject::CallByName(Reach reach, std::string_view method, const std::any& argument,
                             Receiver receiver) {
    bool received = false;
    // Receivers are gathered as Refs before the first call, so a called method may add or destroy
    // components. Send on an inactive object reaches nobody and, with Required, logs an error.
    for (const Ref<EngineComponent>& component : All<EngineComponent>(reach, Inactive::Skip)) {
        if (component && component->Invoke(method, argument)) {
            received = true;
        }
    }
    if (!received && receiver == Receiver::Required) {
        Log::Error("{} has no receiver for {}", Path(), method);
    }
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    Stage& stage = PerRun<Stage>();
    return original ? stage.Enter(stage.Copy(*original), parent) : nullptr;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent) {
    if (!original) {
        return nullptr;
    }
    Stage& stage = PerRun<Stage>();
    std::unique_ptr<SceneObject> copy = stage.Copy(*original);
    // The copy is not under `parent` yet, so its own SetPosition could not convert. With an
    // unrotated parent of scale 1 at x = 10, world x = 12 becomes local x = 2.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    return stage.Enter(std::move(copy), parent);
}

void Destroy(const Ref<Object>& target, float delay) {
    PerRun<Stage>().DestroyLater(target, delay);
}

void DestroyImmediately(const Ref<Object>& target) {
    PerRun<Stage>().DestroyNow(target);
}

void Retire(std::unique_ptr<Object> object) {
    PerRun<Stage>().Bury(std::move(object));
}

SceneObject& WorldRoot() {
    return PerRun<Stage>().Root();
}

namespace {

// Searches depth first, testing a child before what is under it. An inactive child is skipped with
// its whole branch.
SceneObject* FindActiveUnder(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (SceneObject* found = child->Name() == name ? child.get() : FindActiveUnder(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Ref<SceneObject> FindSceneObject(std::string_view name) {
    return FindActiveUnder(WorldRoot(), name);
}

std::uint32_t HierarchyVersion() {
    return PerRun<Stage>().HierarchyVersion();
}

} // namespace engine
