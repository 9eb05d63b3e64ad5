#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace Game {

/// Plays a cushion's own sound when a ball strikes it.
class WallChecker : public EngineComponent {
public:
    void OnCreated() override;
    void onPlaySound() const;

private:
    Ref<AudioSource> audio;
};

} // namespace Game
