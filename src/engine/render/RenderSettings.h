#pragma once

#include "engine/core/PerRun.h"
#include "engine/render/Material.h"

namespace engine {

enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The surroundings that a stage asks for. They are only kept: the shipped shaders paint their own light.
struct RenderSettings {
    static RenderSettings& Current() { return PerRun<RenderSettings>(); }

    MaterialPtr skybox;
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    float ambientIntensity = 1;
    Color ambientLight;
    AmbientMode ambientMode = AmbientMode::Skybox;
    bool fogEnable = false;
    Color fogColor;
    float fogDensity = 0;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    FogMode fogMode = FogMode::Linear;
};

} // namespace engine
