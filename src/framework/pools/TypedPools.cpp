/*
 * Holds pools by id and marks each object it hands out with a PoolContext, so the object can find
 * its own way back. The component on the template supplies the growth, limit and starting count of
 * its pool.
 */
#include "framework/pools/TypedPools.h"

namespace Game {

void TypedPools::Create(int poolId, const IPoolObject& prototype, const Ref<SceneObject>& holder,
                        bool preInit) {
    const Ref<SceneObject> objectTemplate = prototype.AttachedSceneObject();
    ObjectPool<IPoolObject> pool(objectTemplate, prototype.IncreaseCountInPool(),
                                 SceneObject::Create("pool_" + objectTemplate->Name(), holder),
                                 prototype.MaxCountInPool());
    if (preInit) {
        // Alloc cuts this to the limit of the pool: 10 asked for with a limit of 4 makes 4.
        pool.Alloc(prototype.PreInitCountInPool());
    }
    m_Pools.insert_or_assign(poolId, std::move(pool));
}

Ref<IPoolObject> TypedPools::TakeOut(int poolId) {
    Ref<IPoolObject> entry = Has(poolId) ? m_Pools.at(poolId).Pop() : nullptr;
    if (entry) {
        // Tested again when putback is called, which returns false once these pools are gone.
        const Ref<TypedPools> pools = this;
        entry->poolContext = {
            poolId, [pools](const Ref<IPoolObject>& back) { return pools && pools->PutBack(back); }};
    }
    return entry;
}

bool TypedPools::PutBack(const Ref<IPoolObject>& entry) {
    // Push refuses an object that is not on loan, so a second return of the same one ends here.
    if (!entry || !entry->poolContext || !Has(entry->poolContext->poolId) ||
        !m_Pools.at(entry->poolContext->poolId).Push(entry)) {
        return false;
    }
    entry->poolContext->putback = nullptr;
    return true;
}

void TypedPools::Clear(bool deleteHolderObjects) {
    // Emptied first, so an object that comes back during the destruction finds no pool.
    for (auto& [id, pool] : std::exchange(m_Pools, {})) {
        pool.Clear(deleteHolderObjects);
    }
}

} // namespace Game
