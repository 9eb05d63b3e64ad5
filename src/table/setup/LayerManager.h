#pragma once

#include "engine/core/Layers.h"
#include "framework/Prelude.h"

namespace Game {

/// Puts its object on a layer. On a camera, it makes that see only the layer, or everything else.
class LayerManager : public EngineComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    std::string layerName;
    bool isGUICamera = false;
};

} // namespace Game
