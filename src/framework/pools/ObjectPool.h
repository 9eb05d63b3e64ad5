#pragma once

#include "framework/pools/IPoolObject.h"

#include <algorithm>

namespace Game {

/// Copies of one template that wait, inactive, to be used again. `T` is `SceneObject`, or an `IPoolObject`
/// component of the template, which is then told when it is taken out and put back.
template <class T = SceneObject>
class ObjectPool {
public:
    /// It grows by `increaseCount` when it runs dry, up to `maxCount` copies; 0 means no limit.
    ObjectPool(Ref<SceneObject> objectTemplate, int increaseCount, Ref<SceneObject> idleParent, int maxCount)
        : m_Template(std::move(objectTemplate)),
          m_IncreaseCount(std::max(0, increaseCount)),
          m_MaxCount(std::max(0, maxCount)),
          m_IdleParent(std::move(idleParent)) {}

    int Count() const { return static_cast<int>(m_IdleList.size() + m_UsingList.size()); }

    void Alloc(int allocCount) {
        const int count = m_MaxCount > 0 ? std::min(allocCount, m_MaxCount - Count()) : allocCount;
        for (int made = 0; made < count && m_Template; ++made) {
            const Ref<SceneObject> clone = Instantiate(m_Template, m_IdleParent);
            clone->SetActive(false);
            m_IdleList.push_back(EntryOf(clone));
        }
        m_UsingList.reserve(m_IdleList.size() + m_UsingList.size());
    }

    /// The copy that has waited longest, activated; null if the pool cannot grow.
    Ref<T> Pop() {
        // A copy may have been destroyed along with whatever it was put under.
        const auto isGone = [](const Ref<T>& entry) { return !entry; };
        std::erase_if(m_IdleList, isGone);
        std::erase_if(m_UsingList, isGone);
        if (m_IdleList.empty()) {
            Alloc(m_IncreaseCount);
        }
        if (m_IdleList.empty()) {
            return nullptr;
        }
        const Ref<T> entry = m_IdleList.front();
        m_IdleList.erase(m_IdleList.begin());
        m_UsingList.push_back(entry);
        if constexpr (kIsTyped) {
            entry->OnSpawn();
        }
        ObjectOf(entry)->SetActive(true);
        return entry;
    }

    /// False for anything that is not on loan from this pool.
    bool Push(Ref<T> entry) {
        if (!entry || std::erase(m_UsingList, entry) == 0) {
            return false;
        }
        const Ref<SceneObject> object = ObjectOf(entry);
        if constexpr (kIsTyped) {
            entry->OnUnspawn();
            object->SetPosition(Vec3(0));
            object->SetRotation(kNoRotation);
            object->SetLocalScale(m_Template->LocalScale());
        }
        object->SetActive(false);
        object->SetParent(m_IdleParent);
        m_IdleList.push_back(std::move(entry));
        return true;
    }

    /// Destroys every copy, also those in use.
    void Clear(bool deleteHolderObject) {
        for (std::vector<Ref<T>>* list : {&m_IdleList, &m_UsingList}) {
            for (const Ref<T>& entry : std::exchange(*list, {})) {
                DestroyImmediately(entry ? ObjectOf(entry) : nullptr);
            }
        }
        if (deleteHolderObject) {
            DestroyImmediately(m_IdleParent);
        }
    }

private:
    static constexpr bool kIsTyped = !std::same_as<T, SceneObject>;

    static Ref<T> EntryOf(const Ref<SceneObject>& clone) {
        if constexpr (kIsTyped) {
            const Ref<T> component = clone->FindComponent<T>();
            if (!component) {
                throw std::logic_error(
                    fmt::format("ObjectPool<{0}> : Alloc() : T is null! T = {0}", TypeName(typeid(T))));
            }
            return component;
        } else {
            return clone;
        }
    }

    static Ref<SceneObject> ObjectOf(const Ref<T>& entry) {
        if constexpr (kIsTyped) {
            return entry->AttachedSceneObject();
        } else {
            return entry;
        }
    }

    Ref<SceneObject> m_Template;
    int m_IncreaseCount;
    int m_MaxCount;
    Ref<SceneObject> m_IdleParent;
    std::vector<Ref<T>> m_IdleList;
    std::vector<Ref<T>> m_UsingList;
};

} // namespace Game
