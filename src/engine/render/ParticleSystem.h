#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Sparks, confetti and glints: flat sprites that fly in one plane of their object and move with it.
/// It draws on a generator of its own, so effects never change the course of a game.
class ParticleSystem : public Renderer {
public:
    float startSize = 1;
    float startSpeed = 1;

    /// Starts from the beginning, or goes on after `Pause`. These act on this system alone.
    void Play();
    void Pause() { m_Paused = true; }

    /// Emits no more; what is flying lives on.
    void Stop() { m_Emitting = false; }
    void Clear() { m_Particles.clear(); }

    /// True while it emits or any particle is left.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

protected:
    void Fill(Mesh& mesh) override;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void Advance(float seconds);
    void Emit(int count);
    float Varied(float value) { return value * m_Random.Range(1 - m_Variation, 1.0F); }

    const AtlasSprite* m_Sprite = nullptr;
    Plane m_Plane = Plane::XY;
    bool m_PlayOnActivate = true;
    bool m_Loop = false;
    bool m_Unscaled = false;
    float m_Duration = 0; ///< Seconds of steady emission.
    float m_Rate = 0;     ///< Particles a second meanwhile.
    int m_Burst = 0;      ///< Particles at the start.
    float m_Lifetime = 1;
    float m_Variation = 0.4F; ///< Size, speed and lifetime fall short by up to this share.
    float m_Direction = 90;   ///< Degrees anticlockwise from +x.
    float m_Spread = 360;
    float m_Radius = 0; ///< Particles start this far out along their way ...
    Vec2 m_Area{0};     ///< ... from anywhere in a rectangle of this size.
    Vec2 m_Gravity{0};
    float m_Drag = 0; ///< The share of its speed that a particle loses in a second.
    float m_Spin = 0; ///< At most, in degrees a second either way.
    std::vector<Color> m_Colors;
    Curve m_SizeOverLife{{{0, 1}}};
    Curve m_AlphaOverLife{{{0.6F, 1}, {1, 0}}};

    RandomSequence m_Random;
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    bool m_Paused = false;
    float m_Time = 0;
    float m_Owed = 0; ///< The fraction of a particle that is carried over to the next frame.
};

} // namespace engine
