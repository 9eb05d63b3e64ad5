/*
 * Looks up its audio source once at creation, then plays it for each collision entered by
 * something on the layer kMainBallLayer or kBallLayer; other contacts are silent.
 */
#include "table/balls/WallChecker.h"

#include "engine/physics/Collider.h"
#include "table/setup/TableLayers.h"

namespace Game {

ENGINE_COMPONENT(WallChecker);

void WallChecker::OnCreated() {
    audio = Require<AudioSource>();
    Require<Collider>()->OnCollisionEnter.Add(this, [this](const Collision& collision) {
        if (collision.other.IsOn(Layers::Mask({kMainBallLayer, kBallLayer}))) {
            onPlaySound();
        }
    });
}

void WallChecker::onPlaySound() const {
    audio->Play();
}

} // namespace Game
