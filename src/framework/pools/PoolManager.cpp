/*
 * Turns a template path into a pool id and makes the pool on first use; TypedPools does the rest.
 * A path that gives no usable template is logged, makes no pool and is tried again on the next
 * call.
 */
#include "framework/pools/PoolManager.h"

#include "framework/resources/ResourceManager.h"

namespace Game {

int PoolManager::GeneratePoolId(std::string_view templatePath) {
    if (templatePath.empty()) {
        throw std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!");
    }
    // Equal paths are sure to give equal ids only within one run, so an id must not be saved.
    return static_cast<int>(std::hash<std::string_view>{}(templatePath));
}

Ref<IPoolObject> PoolManager::TakeOut(std::string_view templatePath) {
    EnsurePool(templatePath, false);
    // Null when EnsurePool could not make the pool.
    return m_PoolsDic.TakeOut(GeneratePoolId(templatePath));
}

void PoolManager::EnsurePool(std::string_view templatePath, bool preInit) {
    const int poolId = GeneratePoolId(templatePath);
    if (m_PoolsDic.Has(poolId)) {
        return;
    }
    const Ref<SceneObject> objectTemplate = ResourceManager::Instance()->Load<SceneObject>(templatePath);
    if (!objectTemplate) {
        Log::Info("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}", templatePath);
    } else if (const Ref<IPoolObject> prototype = objectTemplate->FindComponent<IPoolObject>()) {
        m_PoolsDic.Create(poolId, *prototype, sceneObject(), preInit);
    } else {
        Log::Info("PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}",
                  templatePath);
    }
}

} // namespace Game
