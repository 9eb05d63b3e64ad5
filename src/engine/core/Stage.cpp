/*
 * Keeps the tree of scene objects under one root and takes each object through its life. Objects
 * are made or copied outside the tree, and join it through Enter or EnterScene. Components queued
 * for their first frame are put in the call lists by RunFirstFrames, and Run walks those lists.
 * Destroying goes in steps: mark the branch, say farewell, expire it, then move it to the
 * graveyard. Memory is released only in FreeDestroyed, because the call lists hold plain pointers
 * that must stay readable until they are purged there.
 */
#include "engine/core/Stage.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// What one copy gathers on its way: the twin of each original object and component, and the
// component pairs whose fields are still to be copied.
struct Stage::Copying {
    Fields::Counterparts counterparts;
    std::vector<std::pair<EngineComponent*, EngineComponent*>> components;
};

// NewObject counts up `m_LastInstanceId`, so that member has to stay declared before `m_Root`. The
// root never passes through Enter, so its activity is set by hand.
Stage::Stage() : m_Root(NewObject("")) {
    m_Root->m_ActiveInHierarchy = true;
}

std::unique_ptr<SceneObject> Stage::NewObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), ++m_LastInstanceId));
}

// Works in two passes: the whole branch is built first, and fields are copied once every
// counterpart is known, so a field may refer to an object that comes later in the branch. Only the
// top object gets the suffix; its children keep their names.
std::unique_ptr<SceneObject> Stage::Copy(const SceneObject& original) {
    Copying copying;
    std::unique_ptr<SceneObject> copy = CopyStructure(original, copying);
    for (const auto& [from, to] : copying.components) {
        Fields::Copy(*from, *to, copying.counterparts);
    }
    copy->m_Name += "(Clone)";
    return copy;
}

std::unique_ptr<SceneObject> Stage::CopyStructure(const SceneObject& original, Copying& copying) {
    std::unique_ptr<SceneObject> copy = NewObject(original.m_Name);
    copying.counterparts[&original] = copy.get();
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    copy->m_Active = original.m_Active;
    copy->m_LocalPosition = original.m_LocalPosition;
    copy->m_LocalRotation = original.m_LocalRotation;
    copy->m_LocalScale = original.m_LocalScale;
    for (const auto& component : original.m_Components) {
        // A type without a `create` function cannot be made here, so its component gets no twin
        // and no counterpart.
        if (component->m_Type->create != nullptr) {
            EngineComponent* twin = copy->AddComponent(*component->m_Type).Get();
            twin->m_Enabled = component->m_Enabled;
            copying.counterparts[component.get()] = twin;
            copying.components.emplace_back(component.get(), twin);
        }
    }
    for (const auto& child : original.m_Children) {
        copy->AppendChild(CopyStructure(*child, copying));
    }
    return copy;
}

// An empty `parent` means the root. The reference is taken before the move, which leaves `object`
// empty, and activity is worked out only after the object has its place in the tree.
Ref<SceneObject> Stage::Enter(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent) {
    Ref<SceneObject> entered = object.get();
    (parent ? *parent : *m_Root).AppendChild(std::move(object));
    entered->UpdateActivity();
    return entered;
}

// The first loop attaches every root and collects the components to wake; the second wakes them.
// They are held by `Ref` and tested again, since one that wakes may destroy another further down
// the list.
void Stage::EnterScene(std::unique_ptr<SceneObject> scene) {
    NoteHierarchyChange();
    std::vector<Ref<EngineComponent>> waking;
    for (std::unique_ptr<SceneObject>& root : scene->m_Children) {
        m_Root->AppendChild(std::move(root));
        m_Root->m_Children.back()->MarkActivity(waking);
    }
    for (const Ref<EngineComponent>& component : waking) {
        if (component) {
            component->UpdateLifeCycle();
        }
    }
}

void Stage::AwaitFirstFrame(EngineComponent& component) {
    m_AwaitingFirstFrame.emplace_back(&component);
}

void Stage::RunFirstFrames() {
    // The list grows while it is walked, as first frames create further components.
    for (std::size_t index = 0; index < m_AwaitingFirstFrame.size(); ++index) {
        EngineComponent* component = m_AwaitingFirstFrame[index].Get();
        // One that is not running is dropped without being marked as started, so it can still have
        // its first frame if it is queued again. One that is queued twice starts once.
        if (component == nullptr || !component->m_Running || std::exchange(component->m_Started, true)) {
            continue;
        }
        const ComponentType& type = *component->m_Type;
        if (type.wantsPhysicsStep) {
            Enlist(*component, Call::PhysicsStep);
        }
        if (type.wantsFrame) {
            Enlist(*component, Call::Frame);
        }
        if (type.wantsLateFrame) {
            Enlist(*component, Call::LateFrame);
        }
        Guarded([component] { component->OnFirstFrame(); }, &typeid(*component));
    }
    m_AwaitingFirstFrame.clear();
}

// Inserts behind those of equal order, so equals are called in the order they were enlisted. With
// orders 0, 0, 5 in the list, another 0 goes to index 2.
void Stage::Enlist(EngineComponent& component, Call call) {
    std::vector<EngineComponent*>& callees = m_Callees.at(static_cast<std::size_t>(call));
    const auto place =
        std::ranges::upper_bound(callees, component.ExecutionOrder(), {}, &EngineComponent::ExecutionOrder);
    callees.insert(place, &component);
}

// `kHooks` must list the hooks in the order of `Call`, as both use the same index. The list must
// not change during the walk, so neither RunFirstFrames nor FreeDestroyed may be called from a
// hook. Whoever has stopped running stays listed but is passed over.
void Stage::Run(Call call) {
    constexpr std::array kHooks{&EngineComponent::OnPhysicsStep, &EngineComponent::OnFrame,
                                &EngineComponent::OnLateFrame};
    const auto index = static_cast<std::size_t>(call);
    for (EngineComponent* component : m_Callees.at(index)) {
        if (component->m_Running) {
            Guarded([&] { (component->*kHooks[index])(); }, &typeid(*component));
        }
    }
}

void Stage::TellAll(const std::function<void(EngineComponent&)>& tell) {
    for (const auto& each : m_Root->FindComponentsInChildren<EngineComponent>(Inactive::Include)) {
        EngineComponent* component = each.Get();
        if (component != nullptr && component->m_Created) {
            Guarded([&] { tell(*component); }, &typeid(*component));
        }
    }
}

// The delay counts in game time, so it stretches or stands still with the time scale.
void Stage::DestroyLater(const Ref<Object>& target, float delay) {
    m_Doomed.push_back({target, Time::Now() + delay});
}

void Stage::DestroyNow(const Ref<Object>& target) {
    if (const Ref<SceneObject> object = target.As<SceneObject>()) {
        DestroyObjects({object});
    } else if (const Ref<EngineComponent> component = target.As<EngineComponent>()) {
        DestroyComponent(*component);
    }
}

void Stage::DestroyDue() {
    // The list grows while it is walked, as the dying take others with them.
    for (std::size_t index = 0; index < m_Doomed.size(); ++index) {
        if (m_Doomed[index].due <= Time::Now()) {
            // The exchange empties the entry first, so a nested call does not destroy it twice. It
            // also hands over a temporary, which stays valid if `m_Doomed` grows and moves its
            // entries.
            DestroyNow(std::exchange(m_Doomed[index].target, nullptr));
        }
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void Stage::DestroyRoots(Survivors survivors) {
    // A farewell may bring a singleton back to life, whose own farewell may do the same.
    constexpr int kMostRounds = 8;
    // Each round takes a fresh list of roots, so it catches those that the farewells of the last
    // round created. What is created in the last round stays.
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Ref<SceneObject>> roots = m_Root->ChildList();
        if (survivors == Survivors::KeptAcrossScenes) {
            std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->m_KeptAcrossScenes; });
        }
        // The youngest first: they are the ones that lean on the others.
        std::ranges::reverse(roots);
        DestroyObjects(roots);
    }
}

// The whole group is marked and says farewell before any object is detached, so a farewell still
// finds the others in their places. An object that is already dying is left out, which covers one
// listed together with its parent.
void Stage::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    std::vector<Ref<EngineComponent>> components;
    for (const Ref<SceneObject>& object : objects) {
        // A template has no parent, and is not to be destroyed.
        if (!object->m_Dying && object->IsUnder(*m_Root)) {
            MarkDying(*object, components);
            dying.push_back(object);
        }
    }
    SayFarewell(components);
    for (const Ref<SceneObject>& each : dying) {
        // A farewell may have destroyed a parent of this object, and the branch has then expired
        // with it.
        if (SceneObject* object = each.Get()) {
            ExpireBranch(*object);
            Bury(object->Detach());
        }
    }
}

// The flag stops a second destruction that starts from the component's own farewell. Its place is
// looked up only after the farewell, which may have added or removed siblings.
void Stage::DestroyComponent(EngineComponent& component) {
    if (std::exchange(component.m_Dying, true)) {
        return;
    }
    auto& siblings = component.m_SceneObject->m_Components;
    SayFarewell({&component});
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<EngineComponent>::get);
    Bury(std::move(*place));
    siblings.erase(place);
}

void Stage::MarkDying(SceneObject& object, std::vector<Ref<EngineComponent>>& components) {
    object.m_Dying = true;
    for (const auto& component : object.m_Components) {
        if (!std::exchange(component->m_Dying, true)) {
            components.emplace_back(component.get());
        }
    }
    for (const auto& child : object.m_Children) {
        MarkDying(*child, components);
    }
}

// Every component gets its life cycle update before the first OnDestroyed is called. A component
// that was never created gets no OnDestroyed.
void Stage::SayFarewell(const std::vector<Ref<EngineComponent>>& components) {
    for (const Ref<EngineComponent>& component : components) {
        if (component) {
            component->UpdateLifeCycle();
        }
    }
    for (const Ref<EngineComponent>& each : components) {
        EngineComponent* component = each.Get();
        if (component != nullptr && component->m_Created) {
            Guarded([component] { component->OnDestroyed(); }, &typeid(*component));
        }
    }
}

void Stage::ExpireBranch(SceneObject& object) {
    for (const auto& child : object.m_Children) {
        ExpireBranch(*child);
    }
    for (const auto& component : object.m_Components) {
        // One that a farewell added to this branch has not been stopped yet.
        component->m_Running = false;
        component->m_Dying = true;
        component->Expire();
    }
    for (const auto& adopted : object.m_Adopted) {
        adopted->Expire();
    }
    object.m_ActiveInHierarchy = false;
    object.Expire();
}

// Keeps the expired object in memory, so that a component may destroy itself from its own hook and
// the code that called it can still return.
void Stage::Bury(std::unique_ptr<Object> object) {
    if (object) {
        NoteHierarchyChange();
        object->Expire();
        m_Graveyard.push_back(std::move(object));
    }
}

void Stage::FreeDestroyed() {
    // A destructor may retire something more.
    while (!m_Graveyard.empty()) {
        // Dead callees are taken out before the graveyard is cleared, because IsAlive has to read
        // the component. The graveyard is swapped for an empty one first, so that a destructor can
        // bury more without touching the list being cleared.
        for (std::vector<EngineComponent*>& callees : m_Callees) {
            std::erase_if(callees, [](const EngineComponent* component) { return !component->IsAlive(); });
        }
        std::exchange(m_Graveyard, {}).clear();
    }
}

} // namespace engine
