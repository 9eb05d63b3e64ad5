/*
 * Switches the splash and the loader camera together, skipping one that is unset; controller must
 * be set beforehand.
 */
#include "table/setup/Preloader.h"

namespace Game {

ENGINE_COMPONENT(Preloader);

void Preloader::SetState(bool state) {
    isDone = !state;
    if (splash) {
        splash->SetEnabled(state);
    }
    if (controller->loaderCamera) {
        controller->loaderCamera->SetEnabled(state);
    }
}

} // namespace Game
