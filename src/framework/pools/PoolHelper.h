#pragma once

#include "framework/pools/ObjPoolManager.h"

/// The short way to the scene's pools. A template is given as an object or by its resource path.
namespace Game::PoolHelper {

template <class Template>
void PreLoad(const Template& objectTemplate, int count) {
    ObjPoolManager::Instance()->PreInitPool(objectTemplate, count);
}

template <class Template>
Ref<SceneObject> Pop(const Template& objectTemplate) {
    return ObjPoolManager::Instance()->TakeOut(objectTemplate);
}

/// False once the scene that had the pools is gone.
inline bool Push(const Ref<SceneObject>& clone) {
    const Ref<ObjPoolManager> manager = ObjPoolManager::InstanceNotAutoCreate();
    return manager && manager->PutBack(clone);
}

} // namespace Game::PoolHelper
