#pragma once

#include "engine/physics/Physics.h"
#include "framework/Prelude.h"

/// Geometry on the table's plane, which is XZ.
namespace Game::VectorOperator {

/// The part of `vector` that lies along `direction`; zero if `direction` is.
Vec3 Project(Vec3 vector, Vec3 direction);

/// Turned about the vertical, clockwise from above.
Vec3 Turned(Vec3 vector, float degrees);

/// 1 if the short way from one direction to the other is clockwise from above, -1 if not, 0 in line.
int TurningSense(Vec3 from, Vec3 to);

inline Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

/// The part of `origin` that is perpendicular to `direction`.
Vec3 getPerpendicularToVector(Vec3 direction, Vec3 origin);
Vec3 getPerpendicularXZ(Vec3 normal);
Vec3 getProjectXZ(Vec3 currentVector, bool saveLength);

/// Clears each component that is below 0.001.
Vec3 ApproxiateZero(Vec3 target);

/// Both ignore the parent's scale.
Vec3 getLocalPosition(const SceneObject& parent, Vec3 wordPosition);
Vec3 getWordPosition(const SceneObject& parent, Vec3 localPosition);

/// Whether the sphere is wholly inside the unit cube that `cube` scales. With a negative radius: whether
/// a sphere of that size overlaps it.
bool sphereInCube(Vec3 point, float radius, const SceneObject& cube);

/// Moves `position` to `hitPoint`, or as near as the box allows. Beyond a corner it stays where it is.
void MoveBallInQuad(const SceneObject& cube, float radius, Vec3 hitPoint, Vec3& position);

struct ContactVelocities {
    Vec3 moving{0}; ///< Of the ball that arrived.
    Vec3 struck{0}; ///< Of the ball that it met; zero at a cushion.
};

/// `normal` points from the struck ball to the moving one. After a straight hit the moving ball keeps a
/// speed of 1, so that its path still has a direction.
ContactVelocities SplitAtBall(Vec3 velocity, Vec3 normal);
Vec3 Mirror(Vec3 velocity, Vec3 normal);

/// The velocity of a ball after its next contact within `maxDistance`; zero if there is none.
Vec3 getBallVelocity(float radius, Vec3 currentVelocity, Vec3 currentPosition, LayerMask hitCheckMask,
                     float maxDistance, Vec3& hitBallVelocity, Ref<Collider>& hitCollider);

} // namespace Game::VectorOperator
