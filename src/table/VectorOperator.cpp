/*
 * Works out directions, box-local places and rebound velocities for balls on the XZ plane.
 * `Project` underlies the perpendicular part and the mirror, and `getProjectXZ` flattens what a
 * contact yields. `getBallVelocity` casts a sphere ahead and picks a cushion rebound or a split
 * between balls.
 */
#include "table/VectorOperator.h"

#include "table/balls/BallController.h"

namespace Game::VectorOperator {
namespace {

constexpr float kNearlyZero = 0.001F;

/// The struck ball takes what the moving one lost, straight away from it.
Vec3 HandedOver(Vec3 before, Vec3 after, Vec3 normal) {
    // From (3, 0, 4) to (3, 0, 0) the loss is 4, so a normal of (0, 0, -1) gives (0, 0, 4).
    return getProjectXZ(normal * -glm::distance(before, after), true);
}

} // namespace

Vec3 Project(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * glm::dot(vector, unit);
}

Vec3 Turned(Vec3 vector, float degrees) {
    return AngleAxis(degrees, kUp) * vector;
}

int TurningSense(Vec3 from, Vec3 to) {
    return static_cast<int>(glm::sign(glm::cross(from, to).y));
}

Vec3 getPerpendicularToVector(Vec3 direction, Vec3 origin) {
    return origin - Project(origin, direction);
}

Vec3 getPerpendicularXZ(Vec3 normal) {
    return {-normal.z, 0, normal.x};
}

Vec3 getProjectXZ(Vec3 currentVector, bool saveLength) {
    const Vec3 flat = AtHeight(currentVector, 0);
    // Scaling by the full length keeps the speed of a tilted vector: (3, 4, 0) becomes (5, 0, 0).
    return saveLength ? Normalized(flat) * glm::length(currentVector) : flat;
}

Vec3 ApproxiateZero(Vec3 target) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(target[axis]) < kNearlyZero) {
            target[axis] = 0;
        }
    }
    return target;
}

Vec3 getLocalPosition(const SceneObject& parent, Vec3 wordPosition) {
    return glm::inverse(parent.Rotation()) * (wordPosition - parent.Position());
}

Vec3 getWordPosition(const SceneObject& parent, Vec3 localPosition) {
    return parent.Position() + parent.Rotation() * localPosition;
}

bool sphereInCube(Vec3 point, float radius, const SceneObject& cube) {
    // Local coordinates ignore scale, hence the comparison with half of it. A side of 2 and a
    // radius of -0.5 accept a centre up to 1.5 out.
    const Vec3 reach = glm::abs(getLocalPosition(cube, point)) + radius;
    return glm::all(glm::lessThanEqual(reach, cube.Scale() / 2.0F));
}

void MoveBallInQuad(const SceneObject& cube, float radius, Vec3 hitPoint, Vec3& position) {
    if (sphereInCube(hitPoint, radius, cube)) {
        position = hitPoint;
        return;
    }
    const Vec3 local = getLocalPosition(cube, hitPoint);
    const Vec3 half = cube.LocalScale() / 2.0F - radius;
    if (std::abs(local.x) <= half.x) {
        const Vec3 edge = getWordPosition(cube, {0, 0, std::copysign(half.z, local.z)});
        position = {hitPoint.x, position.y, edge.z};
    } else if (std::abs(local.z) <= half.z) {
        const Vec3 edge = getWordPosition(cube, {std::copysign(half.x, local.x), 0, 0});
        position = {edge.x, position.y, hitPoint.z};
    }
}

ContactVelocities SplitAtBall(Vec3 velocity, Vec3 normal) {
    const Vec3 tangent = ApproxiateZero(getPerpendicularToVector(normal, velocity));
    // The cleared tangent lets this exact test catch a straight hit: (0, 0, 4) against (0, 0, -1)
    // leaves (0, 0, 1) and hands over (0, 0, 3).
    const Vec3 moving = tangent == Vec3(0) ? Normalized(velocity) : Project(velocity, tangent);
    return {moving, HandedOver(velocity, moving, normal)};
}

Vec3 Mirror(Vec3 velocity, Vec3 normal) {
    return getProjectXZ(velocity - 2.0F * Project(velocity, normal), true);
}

Vec3 getBallVelocity(float radius, Vec3 currentVelocity, Vec3 currentPosition, LayerMask hitCheckMask,
                     float maxDistance, Vec3& hitBallVelocity, Ref<Collider>& hitCollider) {
    hitCollider = nullptr;
    const Vec3 direction = Normalized(currentVelocity);
    // Starting one radius back lets the cast meet a ball already touching; `maxDistance` counts
    // from there. A miss leaves `hitBallVelocity` as it was.
    const std::optional<RaycastHit> hit = Physics::SphereCast(
        {currentPosition - direction * radius, direction}, radius, maxDistance, hitCheckMask);
    if (!hit) {
        return Vec3(0);
    }
    hitCollider = hit->collider;
    if (!BallController::Of(hit)) {
        hitBallVelocity = Vec3(0);
        return Mirror(currentVelocity, hit->normal);
    }
    // A straight hit gives zero here, as a miss does, so `hitCollider` tells the two apart.
    const Vec3 after = getPerpendicularToVector(hit->normal, currentVelocity);
    hitBallVelocity = HandedOver(currentVelocity, after, hit->normal);
    return after;
}

} // namespace Game::VectorOperator
