#pragma once

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Prelude.h"

namespace Game {

/// Plays the particle systems and animations under its object as one effect, and deactivates the object
/// when they have finished.
class BaseUIEffect : public EngineComponent {
public:
    struct RenderInfo {
        int renderQueue = 10001;
        int sortingOrder = 0;
    };

    /// Acts once. Call it to prepare an effect whose object has not been active yet.
    virtual void Init();

    void Play();
    void Stop();
    void Pause();

    /// Of the particles' size and speed, relative to the template's.
    void SetEffScale(float scale);

    /// With a positive time the effect ends then, whatever its particles do.
    void SetLifeTimeMax(float time) { m_LifeTimeMax = time; }

    void Describe(Fields& fields) override;
    void OnCreated() override { Init(); }
    void OnFrame() override;
    void OnLateFrame() override;

    bool useRenderInfo = false; ///< Forces `renderInfo` on every renderer.
    RenderInfo renderInfo;
    bool checkDisable = true;

protected:
    virtual void CheckDisable(float deltaTime);

private:
    struct Particles {
        Ref<ParticleSystem> system;
        float startSize = 0;
        float startSpeed = 0;
    };

    bool IsAnythingPlaying() const;

    bool m_IsBillboard = false;
    float m_LifeTimeMax = -1;
    float m_LifeTimer = 0;
    std::vector<Particles> m_ParticleSystems;
    std::vector<Ref<Animation>> m_Animations;
    bool m_IsInit = false;
};

} // namespace Game
