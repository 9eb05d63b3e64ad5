/*
 * Keeps one pool for each template, keyed by the template's instance id, with the idle objects
 * under a holder object inside the owner. Paths are first loaded into templates, and then both
 * ways of asking share the same code.
 */
#include "ui/core/windows/UIPoolSet.h"

#include "framework/resources/ResourceManager.h"

namespace Game {

UIPoolSet::UIPoolSet(const BaseBehaviour& owner)
    : m_PoolsHolder(SceneObject::Create("[UIPoolSet]", owner.sceneObject())) {}

void UIPoolSet::PreInitPool(std::string_view templatePath) {
    PreInitPool(ResourceManager::Instance()->Load<SceneObject>(templatePath));
}

void UIPoolSet::PreInitPool(const Ref<SceneObject>& objectTemplate) {
    CreatePoolIfMissing(objectTemplate, true);
}

Ref<IPoolObject> UIPoolSet::TakeOut(std::string_view templatePath) {
    return TakeOut(ResourceManager::Instance()->Load<SceneObject>(templatePath));
}

Ref<IPoolObject> UIPoolSet::TakeOut(const Ref<SceneObject>& objectTemplate) {
    // A first request makes the pool without filling it ahead. If the template has no
    // `IPoolObject`, no pool exists afterwards and the lookup below has to cope with that.
    CreatePoolIfMissing(objectTemplate, false);
    return objectTemplate ? m_Pools.TakeOut(objectTemplate->InstanceId()) : nullptr;
}

void UIPoolSet::CreatePoolIfMissing(const Ref<SceneObject>& objectTemplate, bool preFill) {
    if (!objectTemplate) {
        Log::Info("UIPoolSet : CreateNewPool() : prefab is null!");
        return;
    }
    // An existing pool is left as it is, so `PreInitPool` after a first `TakeOut` fills nothing.
    if (m_Pools.Has(objectTemplate->InstanceId())) {
        return;
    }
    if (const Ref<IPoolObject> prototype = objectTemplate->FindComponent<IPoolObject>()) {
        m_Pools.Create(objectTemplate->InstanceId(), *prototype, m_PoolsHolder, preFill);
    } else {
        Log::Info("UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = {0}",
                  objectTemplate->Name());
    }
}

} // namespace Game
