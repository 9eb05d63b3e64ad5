/*
 * Draws a ball as one flat square, passing its turn, picture and light to the material through the
 * vertices. `SetPicture` chooses the picture, `OnFrame` keeps a falling ball turning, and `Fill`
 * builds the square, smaller and with less light the deeper the ball has sunk.
 */
#include "table/view/BallRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Game {
namespace {

/// The square is this much wider than the ball, for its smoothed rim.
constexpr float kMargin = 1.125F;
constexpr float kShrinkInPocket = 0.3F;
/// Radians a second at which a falling ball goes on turning, at most.
constexpr float kTumble = 9;

} // namespace

ENGINE_COMPONENT(BallRenderer);

void BallRenderer::SetPicture(std::string_view name) {
    const AtlasSprite* picture = m_Atlas != nullptr ? m_Atlas->Find(name) : nullptr;
    // Thrown before anything is changed, so a wrong name leaves the old picture in place.
    if (picture == nullptr) {
        throw std::invalid_argument(fmt::format("there is no picture \"{}\" for a ball", name));
    }
    m_PictureCentre = picture->Uv(Vec2(0.5F));
    material()->texture = picture->texture;
    material()->SetVector("_PictureRadius", {picture->uvSize / 2.0F, 0, 0});
}

void BallRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("atlas", m_Atlas);
    fields("pocketDepth", m_PocketDepth);
}

void BallRenderer::OnCreated() {
    m_Body = Require<RigidBody>();
    m_Collider = Require<SphereCollider>();
}

void BallRenderer::OnFrame() {
    // The solver lets go of a ball as it drops.
    if (!m_Collider->IsEnabled()) {
        const Vec3 spin = m_Body->AngularVelocity();
        // The cap limits the speed, not the step: a spin of 20 at 60 frames a second turns the
        // ball by 9/60 = 0.15 radians, about 8.6 degrees.
        const float degrees = glm::degrees(std::min(glm::length(spin), kTumble) * Time::Delta());
        // Without spin there is no axis to turn about.
        if (degrees > 0) {
            transform()->SetRotation(AngleAxis(degrees, spin) * transform()->Rotation());
        }
    }
}

// From 0 on the cloth to 1 at full depth. With a scale of 1 and a depth of 0.5, a centre at y =
// 0.5 gives 0 and one at y = 0.25 gives 0.5. The depth must not be zero.
float BallRenderer::Sunk() const {
    return Clamp01((transform()->LocalScale().y / 2 - transform()->Position().y) / m_PocketDepth);
}

void BallRenderer::Fill(Mesh& mesh) {
    const float sunk = Sunk();
    const float radius = transform()->LocalScale().x / 2 * (1 - kShrinkInPocket * sunk);
    if (const Ref<Camera> camera = Camera::Main()) {
        // World units to pixels, with the view 2 * `orthographicSize` high: a radius of 0.5 on
        // 1000 pixels at size 5 gives 50.
        material()->SetFloat("_PixelRadius",
                             radius * static_cast<float>(Screen::Height()) / (2 * camera->orthographicSize));
    }

    const Vec3 centre = m_Body->DrawnPosition();
    // The conjugate of a unit quaternion is its inverse, so it takes directions from the world
    // into the ball's own frame.
    const Quat turn = glm::conjugate(m_Body->DrawnRotation());
    // Not a colour: red carries the light, green and blue the centre of the picture.
    const Color lightAndPicture{1 - sunk, m_PictureCentre.x, m_PictureCentre.y, 1};
    const auto corner = [&](float x, float z) {
        // Measured in ball radii, so a length of 1 is the rim and the rest up to 1.125 is room for
        // smoothing it.
        const Vec2 offset = Vec2(x, z) * kMargin;
        return Vertex{centre + InPlane(Plane::XZ, offset * radius),
                      offset,
                      lightAndPicture,
                      {turn.x, turn.y, turn.z, turn.w}};
    };
    mesh.AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

} // namespace Game
