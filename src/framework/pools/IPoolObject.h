#pragma once

#include "framework/Prelude.h"

namespace Game {

class IPoolObject;

/// The way back into the pool that an object was taken from.
struct PoolContext {
    int poolId = 0;
    std::function<bool(const Ref<IPoolObject>&)> putback;
};

/// A component that is reused through a pool, and says how that pool should grow.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// Before the object is activated, and before it is deactivated.
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;

    virtual int PreInitCountInPool() const = 0;
    virtual int IncreaseCountInPool() const = 0;
    virtual int MaxCountInPool() const = 0; ///< 0 for no limit.
    virtual Ref<SceneObject> AttachedSceneObject() const = 0;

    std::optional<PoolContext> poolContext;
};

} // namespace Game
