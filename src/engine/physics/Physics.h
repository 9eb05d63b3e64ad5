#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct PhysicsSettings {
    Vec3 gravity{0, -9.81F, 0}; ///< It presses bodies on the floor; none ever falls.
    float bounceThreshold = 0;  ///< Bodies that approach slower than this do not bounce.
    float sleepThreshold = 0.005F;
};

/// Casts and overlap tests report triggers too. A cast passes over whatever it starts inside.
namespace Physics {

PhysicsSettings& Settings();

/// At first every layer collides with every other. A setting holds both ways.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore);
bool LayersCollide(int layer, int otherLayer);

/// The first collider on `mask` that a sphere, or a point, meets within `reach` along the ray.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float reach, LayerMask mask = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float reach, LayerMask mask = kAllLayers);

/// Whether any collider on `mask` reaches into the sphere. Touching it is not enough.
bool CheckSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers);

} // namespace Physics
} // namespace engine
