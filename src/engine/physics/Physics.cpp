/*
 * Answers layer and cast queries from the state of the run's `PhysicsWorld`. The layer functions
 * edit and read its table of ignored layers, while the casts and the sphere check go through its
 * list of active colliders, filtered by mask.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

PhysicsSettings& Settings() {
    return PerRun<PhysicsWorld>().settings;
}

void IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    // Both rows are written so that the table stays symmetric, which lets `LayersCollide` read
    // just one.
    for (const auto& [row, column] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
        LayerMask& ignored = PerRun<PhysicsWorld>().ignoredLayers.at(static_cast<std::size_t>(row));
        ignored = ignore ? ignored | Layers::Mask(column) : ignored & ~Layers::Mask(column);
    }
}

bool LayersCollide(int layer, int otherLayer) {
    return (PerRun<PhysicsWorld>().FilterOf(layer).mask & Layers::Mask(otherLayer)) != 0;
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float reach, LayerMask mask) {
    std::optional<RaycastHit> first;
    for (Collider* collider : PerRun<PhysicsWorld>().colliders) {
        if (!collider->IsOn(mask)) {
            continue;
        }
        std::optional<RaycastHit> hit = collider->Cast(ray, radius, reach);
        if (hit && hit->distance <= reach) {
            // Shortening the reach drops farther hits: after one at 4, a hit at 6 is refused,
            // while a later one at exactly 4 replaces it.
            reach = hit->distance;
            first = std::move(hit);
        }
    }
    return first;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float reach, LayerMask mask) {
    return SphereCast(ray, 0, reach, mask);
}

bool CheckSphere(Vec3 centre, float radius, LayerMask mask) {
    return std::ranges::any_of(PerRun<PhysicsWorld>().colliders, [&](Collider* collider) {
        return collider->IsOn(mask) && collider->Overlaps(centre, radius);
    });
}

} // namespace engine::Physics
