#pragma once

#include "framework/Prelude.h"

namespace Game {

/// At most one effect on loan from its pool.
class PooledEffect {
public:
    /// Takes the effect at that resource path and shows it at `position`, unless one is held already.
    void Play(std::string_view path, Vec3 position);
    /// The same, but one that is held plays again.
    void Replay(std::string_view path, Vec3 position);
    void MoveTo(Vec3 position);
    void Clear();

    bool IsShown() const { return static_cast<bool>(m_Effect); }

private:
    Ref<SceneObject> m_Effect;
};

} // namespace Game
