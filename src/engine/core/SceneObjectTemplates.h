/*
 * Turns the untyped walk of SceneObject::Visit into typed lookups, and adds components and adopted
 * objects by their own type. The lookups go through First, which stops at a match, or All, which
 * collects every match; the public variants differ in reach and in whether inactive objects count.
 * Matching is by dynamic_cast, so interfaces and base classes work too.
 */
#pragma once

// The bodies of the member templates of SceneObject.h, which includes this file.

namespace engine {

// A missing object and an object without the component both end in ThrowMissing, so the caller
// need not test the result. Inactive objects are found as well.
template <class T>
Ref<T> SceneObject::Require(std::string_view path) const {
    const Ref<SceneObject> object = Find(path);
    Ref<T> found;
    if constexpr (std::same_as<T, SceneObject>) {
        found = object;
    } else if (object) {
        found = object->FindComponent<T>();
    }
    if (!found) {
        ThrowMissing(path, typeid(T));
    }
    return found;
}

template <std::derived_from<EngineComponent> T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
    // The constructor runs before Attach sets m_SceneObject, so a component cannot reach its scene
    // object there and must wait for its hooks.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component), ComponentTypeOf<T>());
    return added;
}

template <std::derived_from<EngineComponent> T>
Ref<T> SceneObject::FindOrAddComponent() {
    // A component of a class derived from T counts as existing, so no second one is added.
    const Ref<T> existing = FindComponent<T>();
    return existing ? existing : AddComponent<T>();
}

template <class T>
Ref<T> SceneObject::First(Reach reach, Inactive inactive) const {
    T* found = nullptr;
    Visit(reach, inactive, [&found](EngineComponent& component) {
        found = dynamic_cast<T*>(&component);
        // True ends the walk at the first match. Without a match the last cast has left `found`
        // null.
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::All(Reach reach, Inactive inactive) const {
    std::vector<Ref<T>> found;
    Visit(reach, inactive, [&found](EngineComponent& component) {
        if (T* match = dynamic_cast<T*>(&component)) {
            found.emplace_back(match);
        }
        return false;
    });
    return found;
}

template <class T>
Ref<T> SceneObject::FindComponent() const {
    return First<T>(Reach::Self, Inactive::Include);
}

template <class T>
Ref<T> SceneObject::FindComponentInChildren(Inactive inactive) const {
    return First<T>(Reach::Children, inactive);
}

template <class T>
Ref<T> SceneObject::FindComponentInParent(Inactive inactive) const {
    return First<T>(Reach::Parents, inactive);
}

template <class T>
std::vector<Ref<T>> SceneObject::FindComponents() const {
    return All<T>(Reach::Self, Inactive::Include);
}

template <class T>
std::vector<Ref<T>> SceneObject::FindComponentsInChildren(Inactive inactive) const {
    return All<T>(Reach::Children, inactive);
}

template <class T>
std::vector<Ref<T>> SceneObject::FindComponentsInParent(Inactive inactive) const {
    return All<T>(Reach::Parents, inactive);
}

template <std::derived_from<Object> T>
Ref<T> SceneObject::Adopt(std::unique_ptr<T> object) {
    Ref<T> adopted = object.get();
    m_Adopted.push_back(std::move(object));
    return adopted;
}

// Defined here because the body needs the complete SceneObject, which EngineComponent.h comes
// before. Valid once Attach has set m_SceneObject.
template <class T>
Ref<T> EngineComponent::FindComponent() const {
    return m_SceneObject->FindComponent<T>();
}

template <class T>
Ref<T> EngineComponent::Require(std::string_view path) const {
    return m_SceneObject->Require<T>(path);
}

} // namespace engine
