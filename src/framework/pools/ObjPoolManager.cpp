/*
 * Maps template names to pools, each with a holder object for its idle copies. The path overloads
 * load the template and pass it to the object overloads, where a null one ends the call without
 * effect. A pool is made by the first PreInitPool or TakeOut for its name, and PutBack finds it
 * again by name.
 */
#include "framework/pools/ObjPoolManager.h"

#include "framework/resources/ResourceManager.h"

namespace Game {

void ObjPoolManager::OnInit() {
    constexpr const char* kHolderName = "[ObjPools]";
    m_PoolsHolder = FindSceneObject(kHolderName);
    if (!m_PoolsHolder) {
        m_PoolsHolder = SceneObject::Create(kHolderName);
    }
}

void ObjPoolManager::PreInitPool(std::string_view templatePath, int initCount) {
    PreInitPool(LoadTemplate(templatePath), initCount);
}

void ObjPoolManager::PreInitPool(const Ref<SceneObject>& objectTemplate, int initCount) {
    if (objectTemplate && GetPool(objectTemplate->Name()) == nullptr) {
        CreateNewPool(objectTemplate).Alloc(initCount);
    }
}

Ref<SceneObject> ObjPoolManager::TakeOut(std::string_view templatePath) {
    return TakeOut(LoadTemplate(templatePath));
}

Ref<SceneObject> ObjPoolManager::TakeOut(const Ref<SceneObject>& objectTemplate) {
    if (!objectTemplate) {
        return nullptr;
    }
    ObjectPool<>* pool = GetPool(objectTemplate->Name());
    // A new pool starts empty, so Pop makes its first copy.
    return (pool != nullptr ? *pool : CreateNewPool(objectTemplate)).Pop();
}

bool ObjPoolManager::PutBack(const Ref<SceneObject>& clone, std::string_view objName) {
    if (!clone) {
        return false;
    }
    constexpr std::string_view kCloneMark = "(Clone)";
    std::string_view key = objName.empty() ? clone->Name() : objName;
    // A copy named Ball(Clone) leads back to the pool Ball.
    if (key.ends_with(kCloneMark)) {
        key.remove_suffix(kCloneMark.size());
    }
    ObjectPool<>* pool = GetPool(key);
    return pool != nullptr && pool->Push(clone);
}

void ObjPoolManager::Clear() {
    // The map is emptied first, so a PutBack during the destruction finds no pool and returns
    // false. The holder objects stay.
    for (auto& [name, pool] : std::exchange(m_PoolDic, {})) {
        pool.Clear(false);
    }
}

ObjectPool<>* ObjPoolManager::GetPool(std::string_view objectName) {
    const auto found = m_PoolDic.find(objectName);
    // Points into a map node, so it stays valid while other pools are added, until Clear.
    return found != m_PoolDic.end() ? &found->second : nullptr;
}

ObjectPool<>& ObjPoolManager::CreateNewPool(const Ref<SceneObject>& objectTemplate) {
    constexpr int kGrowth = 1;
    constexpr int kNoLimit = 0;
    const Ref<SceneObject> holder = SceneObject::Create("pool_" + objectTemplate->Name(), m_PoolsHolder);
    // This would keep an existing pool of the same name, so callers check GetPool first.
    return m_PoolDic.try_emplace(objectTemplate->Name(), objectTemplate, kGrowth, holder, kNoLimit)
        .first->second;
}

Ref<SceneObject> ObjPoolManager::LoadTemplate(std::string_view templatePath) {
    Ref<SceneObject> objectTemplate = ResourceManager::Instance()->Load<SceneObject>(templatePath);
    if (!objectTemplate) {
        Log::Info("ObjPoolManager : CreateNewPool() : prefab is null!");
    }
    return objectTemplate;
}

} // namespace Game
