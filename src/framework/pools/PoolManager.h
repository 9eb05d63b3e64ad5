/*
 * Leaves the pools themselves to TypedPools and adds the lookup by template path.
 */
#pragma once

#include "framework/Singleton.h"
#include "framework/pools/TypedPools.h"

namespace Game {

/// The scene's pools of `IPoolObject`s, one for each template path.
class PoolManager final : public ComponentSingleton<PoolManager> {
public:
    // No copies are made if the path has a pool already, as after a TakeOut.
    void PreInitPool(std::string_view templatePath) { EnsurePool(templatePath, true); }
    Ref<IPoolObject> TakeOut(std::string_view templatePath);
    // Needs no path, because the object carries its pool id in poolContext.
    bool PutBack(const Ref<IPoolObject>& entry) { return m_PoolsDic.PutBack(entry); }
    void Clear() { m_PoolsDic.Clear(false); }

private:
    void OnInit() override {}
    static int GeneratePoolId(std::string_view templatePath);
    void EnsurePool(std::string_view templatePath, bool preInit);

    TypedPools m_PoolsDic;
};

} // namespace Game
