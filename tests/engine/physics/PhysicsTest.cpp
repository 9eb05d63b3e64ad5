/*
 * Runs the physics engine on a small scene: a ball at the origin, a trigger and a capsule wall
 * ahead of it, and a turned box off to the side, on separate layers. The cast test queries the
 * scene at rest; the others give the ball a velocity, run simulated time, then read the collider's
 * events or the body's position.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class PhysicsTest : public WorldTest {
protected:
    Ref<SceneObject> scene = Instantiate(Template(R"(
        <Object name="Scene">
          <Object name="Ball" layer="Ball"><SphereCollider/><RigidBody/></Object>
          <Object name="Trigger" pos="0 0 3" layer="Canvas"><SphereCollider isTrigger="true"/></Object>
          <Object name="Wall" pos="0 0 6" layer="Wall"><CapsuleCollider from="-9 0 0" to="9 0 0"/></Object>
          <Object name="Box" pos="20 0 0" rot="0 90 0" scale="1 1 4" layer="GUI"><BoxCollider/></Object>
        </Object>)"));
    Ref<RigidBody> body = scene->Require<RigidBody>("Ball");
};

TEST_F(PhysicsTest, CastsReportTheFirstColliderOnTheirLayersButNotTheOneTheyStartIn) {
    // Distance is how far the cast sphere's centre travels. From z = -0.2 the trigger at 3 is met
    // after 3.2 - 0.5 - 0.5 = 2.2, and the ball overlapped at the start is passed over. From z =
    // -1 the sphere just touches the ball, which counts as a hit at 0.
    const struct {
        Ray ray;
        float radius;
        LayerMask mask;
        std::string met;
        float distance;
    } cases[] = {
        {{{0, 0, -0.2}, kForward}, 0.5F, kAllLayers, "Trigger", 2.2F},
        {{{0, 0, 0}, kForward}, 0.5F, Layers::Mask({"Wall"}), "Wall", 5},
        {{{0, 0, -1}, kForward}, 0.5F, kAllLayers, "Ball", 0},
        {{{2, 0, 0}, kRight}, 0, kAllLayers, "Box", 16},
        {{{2, 0, 0.6}, kRight}, 0, kAllLayers, "", 0},
    };
    for (const auto& c : cases) {
        const std::optional<RaycastHit> hit = Physics::SphereCast(c.ray, c.radius, 100, c.mask);
        ASSERT_EQ(hit ? hit->collider->sceneObject()->Name() : "", c.met);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4) << c.met;
            EXPECT_NEAR(glm::dot(hit->normal, c.ray.direction), -1, 1e-4) << c.met;
        }
    }
    // The wall's axis lies at z = 6 and the two radii add up to 1, so 0.9 away overlaps while
    // exactly 1 away does not count.
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 5.1}, 0.5F));
    EXPECT_FALSE(Physics::CheckSphere({5, 0, 5}, 0.5F));
}

TEST_F(PhysicsTest, ContactsAreReportedInOrderUnlessTheLayersIgnoreEachOther) {
    std::vector<std::string> met;
    const Ref<Collider> collider = body->Require<Collider>();
    collider->OnTriggerEnter.Add(body, [&](Collider& other) { met.push_back(other.sceneObject()->Name()); });
    collider->OnCollisionEnter.Add(body, [&](const Collision& collision) {
        met.push_back(
            fmt::format("{} at {}", collision.other.sceneObject()->Name(), collision.relativeVelocity.z));
    });
    body->SetVelocity(kForward * 10.0F);
    RunSeconds(1);
    // The second trigger entry comes from the rebound, and the wall reports the velocity of
    // approach.
    EXPECT_THAT(met, testing::ElementsAre("Trigger", "Wall at 10", "Trigger"));

    Physics::IgnoreLayerCollision(Layers::Find("Wall"), Layers::Find("Ball"), true);
    body->SetVelocity(kForward * 10.0F);
    RunSeconds(1);
    // A wall that still collided would hold the centre at z = 5.
    EXPECT_GT(body->transform()->Position().z, 9);
}

TEST_F(PhysicsTest, ABodyIsDrawnAtAnEvenPaceThoughStepsAndFramesDiffer) {
    body->SetVelocity(kRight * 6.0F);
    RunFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body->DrawnPosition().x;
        RunFrames();
        // 6 units a second over sixty frames gives 0.1 a frame.
        EXPECT_NEAR(body->DrawnPosition().x - before, 0.1, 1e-4);
    }
}

} // namespace
} // namespace engine
