/*
 * Borrows an effect from the pool on the first `Play` and holds it until `Clear` hands it back.
 */
#include "table/balls/PooledEffect.h"

#include "framework/pools/PoolHelper.h"

namespace Game {

void PooledEffect::Play(std::string_view path, Vec3 position) {
    if (!m_Effect) {
        m_Effect = PoolHelper::Pop(path);
        MoveTo(position);
    }
}

void PooledEffect::Replay(std::string_view path, Vec3 position) {
    if (m_Effect) {
        // An effect starts from its beginning whenever it is switched on.
        m_Effect->SetActive(false);
        m_Effect->SetActive(true);
    }
    // Does nothing if an effect is held, so that one keeps its old path and place.
    Play(path, position);
}

void PooledEffect::MoveTo(Vec3 position) {
    if (m_Effect) {
        m_Effect->SetPosition(position);
    }
}

void PooledEffect::Clear() {
    if (m_Effect) {
        // Emptying the handle here makes a second `Clear` harmless.
        PoolHelper::Push(std::exchange(m_Effect, nullptr));
    }
}

} // namespace Game
