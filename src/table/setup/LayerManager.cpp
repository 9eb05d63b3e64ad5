/*
 * On creation, puts an object on its named layer or sets its camera's culling mask, provided the
 * global controller exists.
 */
#include "table/setup/LayerManager.h"

#include "table/setup/MenuControllerGenerator.h"

namespace Game {

ENGINE_COMPONENT(LayerManager);

void LayerManager::Describe(Fields& fields) {
    fields("layerName", layerName);
    fields("isGUICamera", isGUICamera);
}

void LayerManager::OnCreated() {
    constexpr int kLastLayer = 31;
    if (!MenuControllerGenerator::controller()) {
        return;
    }
    const int layer = Layers::Find(layerName);
    if (const Ref<Camera> camera = FindComponent<Camera>()) {
        // A camera with an unknown layer name uses layer 31, while a plain object stays where it
        // is. For layer 5, a GUI camera sees bit 5 alone and another camera the rest.
        const LayerMask mask = Layers::Mask(layer >= 0 ? layer : kLastLayer);
        camera->cullingMask = isGUICamera ? mask : ~mask;
    } else if (layer >= 0) {
        sceneObject()->SetLayer(layer);
    }
}

} // namespace Game
