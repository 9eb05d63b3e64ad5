#pragma once

#include "framework/pools/TypedPools.h"

namespace Game {

class BaseBehaviour;

/// A window's pools, one for each template. The idle objects lie under the window and go with it.
class UIPoolSet {
public:
    explicit UIPoolSet(const BaseBehaviour& owner);

    /// Makes the template's pool, if it has none yet, and fills it ahead.
    void PreInitPool(std::string_view templatePath);
    void PreInitPool(const Ref<SceneObject>& objectTemplate);

    /// Null if the template is missing or carries no `IPoolObject`. The object's `poolContext` leads back.
    Ref<IPoolObject> TakeOut(std::string_view templatePath);
    Ref<IPoolObject> TakeOut(const Ref<SceneObject>& objectTemplate);

    /// False for an object that is not on loan from this set.
    bool PutBack(const Ref<IPoolObject>& object) { return m_Pools.PutBack(object); }

    void Clear() { m_Pools.Clear(true); }

private:
    void CreatePoolIfMissing(const Ref<SceneObject>& objectTemplate, bool preFill);

    Ref<SceneObject> m_PoolsHolder;
    TypedPools m_Pools;
};

} // namespace Game
