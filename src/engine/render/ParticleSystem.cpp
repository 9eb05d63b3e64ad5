/*
 * Simulates particles in a plane and turns each into a textured quad. Play resets the clock and
 * owes the burst; OnFrame then moves and ages the living particles and emits new ones while the
 * emission lasts. Positions are relative to the object until Fill applies its transform, so
 * particles already in flight move along with the object.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    // The pause is lifted in either case, but only a paused system that is still playing carries
    // on where it was. Otherwise emission starts over, and particles still alive are left in
    // place.
    if (std::exchange(m_Paused, false) && IsPlaying()) {
        return;
    }
    // The instance id lets objects that start in the same frame scatter differently.
    m_Random = RandomSequence(static_cast<std::uint64_t>(Time::FrameCount() + sceneObject()->InstanceId()));
    m_Emitting = true;
    m_Time = 0;
    // The burst is only owed here; the next OnFrame emits it.
    m_Owed = static_cast<float>(m_Burst);
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", m_Sprite);
    fields("plane", m_Plane);
    fields("playOnActivate", m_PlayOnActivate);
    fields("loop", m_Loop);
    fields("unscaled", m_Unscaled);
    fields("duration", m_Duration);
    fields("rate", m_Rate);
    fields("burst", m_Burst);
    fields("lifetime", m_Lifetime);
    fields("size", startSize);
    fields("speed", startSpeed);
    fields("variation", m_Variation);
    fields("direction", m_Direction);
    fields("spread", m_Spread);
    fields("radius", m_Radius);
    fields("area", m_Area);
    fields("gravity", m_Gravity);
    fields("drag", m_Drag);
    fields("spin", m_Spin);
    fields("colors", m_Colors);
    fields("sizeOverLife", m_SizeOverLife);
    fields("alphaOverLife", m_AlphaOverLife);
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (m_PlayOnActivate) {
        Play();
    }
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    Stop();
    Clear();
}

void ParticleSystem::OnFrame() {
    if (m_Paused) {
        return;
    }
    const float seconds = m_Unscaled ? Time::RealDelta() : Time::Delta();
    // Runs before emission, so that new particles are first seen at their starting point with age
    // 0.
    Advance(seconds);
    if (m_Emitting) {
        m_Time += seconds;
        // Fractions carry over: a rate of 20 at 0.016 seconds a frame owes 0.32 each time, so
        // without a burst the first particle comes in the fourth frame and 0.28 remains.
        m_Owed += m_Rate * seconds;
        const int due = static_cast<int>(m_Owed);
        m_Owed -= static_cast<float>(due);
        Emit(due);
        // Checked after emitting, so even a duration of 0 lets the burst out once.
        m_Emitting = m_Loop || m_Time < m_Duration;
    }
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes the drag independent of the frame rate: a drag of 2 keeps about 37%
    // of the speed after half a second, in however many steps.
    const float speedKept = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.velocity = (particle.velocity + m_Gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped rather than postponed, since OnFrame has already
    // taken them off what is owed.
    for (; count > 0 && m_Particles.size() < kMostParticles; --count) {
        // The spread is the whole angle: a direction of 90 with a spread of 30 gives headings from
        // 75 to 105 degrees.
        const Vec2 heading = Heading(m_Direction + m_Spread * m_Random.Range(-0.5F, 0.5F));
        const Vec2 inArea{m_Random.Range(-0.5F, 0.5F), m_Random.Range(-0.5F, 0.5F)};
        m_Particles.push_back({
            .position = inArea * m_Area + heading * m_Radius,
            .velocity = heading * Varied(startSpeed),
            .size = Varied(startSize),
            .angle = m_Spin > 0 ? m_Random.Range(0.0F, 360.0F) : 0,
            .spin = m_Random.Range(-m_Spin, m_Spin),
            .lifetime = Varied(m_Lifetime),
            .color =
                m_Colors.empty() ? kWhite : m_Colors[m_Random.Range(0, static_cast<int>(m_Colors.size()))],
        });
    }
}

void ParticleSystem::Fill(Mesh& mesh) {
    if (m_Sprite == nullptr) {
        return;
    }
    material()->texture = m_Sprite->texture;
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Vec2 across = Heading(particle.angle) * particle.size * m_SizeOverLife.Evaluate(life);
        // A quarter turn from `across`, scaled to the sprite's proportions: a sprite of 64 by 32
        // on a particle of size 2 gives a quad 2 wide and 1 high, before the size curve.
        const Vec2 up = Vec2(-across.y, across.x) * m_Sprite->size.y / m_Sprite->size.x;
        const Color color = particle.color.WithAlpha(particle.color.a * m_AlphaOverLife.Evaluate(life));
        // Takes 0 to 1 along each side, which serves both as the place in the sprite and, less a
        // half, as the offset from the particle's centre.
        const auto corner = [&](float x, float y) {
            const Vec2 point = particle.position + across * (x - 0.5F) + up * (y - 0.5F);
            return Vertex{transform()->TransformPoint(InPlane(m_Plane, point)), m_Sprite->Uv({x, y}), color};
        };
        mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
}

} // namespace engine
