#pragma once

#include "framework/pools/ObjectPool.h"

namespace Game {

/// Pools of `IPoolObject`s by id, whose objects carry their own way back.
class TypedPools : public Object {
public:
    bool Has(int poolId) const { return m_Pools.contains(poolId); }

    /// Makes a pool under `holder`, sized as `prototype`, the component of a template, asks.
    void Create(int poolId, const IPoolObject& prototype, const Ref<SceneObject>& holder, bool preInit);

    /// Null if there is no such pool or it has nothing to give.
    Ref<IPoolObject> TakeOut(int poolId);
    bool PutBack(const Ref<IPoolObject>& entry);

    void Clear(bool deleteHolderObjects);

private:
    std::map<int, ObjectPool<IPoolObject>> m_Pools;
};

} // namespace Game
