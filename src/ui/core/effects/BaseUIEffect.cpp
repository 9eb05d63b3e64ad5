/*
 * Drives a group of particle systems and animations as one effect. `Init` collects them once, and
 * `Play`, `Stop`, `Pause` and `SetEffScale` then work on the collected lists, so children added
 * later are not included. Each frame the life timer or the state of the parts decides whether the
 * effect has ended, and ending it means `Stop`, which also deactivates the object.
 */
#include "ui/core/effects/BaseUIEffect.h"

#include "ui/core/windows/UITools.h"
#include "widgets/UIRoot.h"

namespace Game {

ENGINE_COMPONENT(BaseUIEffect);

void BaseUIEffect::Init() {
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    UITools::SetLayer(sceneObject(), "UI");
    m_Animations = sceneObject()->FindComponentsInChildren<Animation>(Inactive::Include);
    for (const auto& system : sceneObject()->FindComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // The template's size and speed are kept because `SetEffScale` overwrites the live ones.
        m_ParticleSystems.push_back({system, system->startSize, system->startSpeed});
    }
    // Written just once, so `useRenderInfo` and `renderInfo` must be set before `Init` runs.
    if (useRenderInfo) {
        for (const auto& renderer : sceneObject()->FindComponentsInChildren<Renderer>(Inactive::Include)) {
            renderer->sortingOrder = renderInfo.sortingOrder;
            renderer->material()->renderQueue = renderInfo.renderQueue;
        }
    }
}

void BaseUIEffect::Play() {
    sceneObject()->SetActive(true);
    m_LifeTimer = 0;
    for (const Particles& particles : m_ParticleSystems) {
        particles.system->Play();
    }
    for (const Ref<Animation>& animation : m_Animations) {
        // Undoes the zero speed that `Pause` leaves behind.
        animation->speed = 1;
        animation->Play();
    }
}

void BaseUIEffect::Stop() {
    for (const Particles& particles : m_ParticleSystems) {
        particles.system->Stop();
        // Stopping alone ends emission; clearing also removes the particles still in flight.
        particles.system->Clear();
    }
    for (const Ref<Animation>& animation : m_Animations) {
        animation->Stop();
    }
    sceneObject()->SetActive(false);
    m_LifeTimer = 0;
}

void BaseUIEffect::Pause() {
    for (const Particles& particles : m_ParticleSystems) {
        particles.system->Pause();
    }
    for (const Ref<Animation>& animation : m_Animations) {
        animation->speed = 0;
    }
}

void BaseUIEffect::SetEffScale(float scale) {
    for (const Particles& particles : m_ParticleSystems) {
        // Scales from the stored values, so calls do not add up: a start size of 2 becomes 1 at
        // scale 0.5, and then 4 at scale 2.
        particles.system->startSize = particles.startSize * scale;
        particles.system->startSpeed = particles.startSpeed * scale;
    }
}

void BaseUIEffect::Describe(Fields& fields) {
    fields("useRenderInfo", useRenderInfo);
    fields("renderQueue", renderInfo.renderQueue);
    fields("sortingOrder", renderInfo.sortingOrder);
    fields("checkDisable", checkDisable);
    fields("billboard", m_IsBillboard);
    fields("lifeTime", m_LifeTimeMax);
}

void BaseUIEffect::OnFrame() {
    if (checkDisable) {
        CheckDisable(Time::Delta());
    }
}

void BaseUIEffect::OnLateFrame() {
    // Takes on the camera's rotation so that the effect keeps facing it. Without a current camera
    // the rotation stays as it was.
    if (const Ref<Camera> camera = m_IsBillboard ? UIRoot::CurrentCamera() : nullptr) {
        transform()->SetRotation(camera->transform()->Rotation());
    }
}

void BaseUIEffect::CheckDisable(float deltaTime) {
    m_LifeTimer += deltaTime;
    // With a maximum of 2 and frames of 0.5, the fourth frame reaches 2 and stops the effect. With
    // no positive maximum it stops as soon as nothing plays, which for an effect without particles
    // and animations is the first check.
    if (m_LifeTimeMax > 0 ? m_LifeTimer >= m_LifeTimeMax : !IsAnythingPlaying()) {
        Stop();
    }
}

bool BaseUIEffect::IsAnythingPlaying() const {
    return std::ranges::any_of(m_ParticleSystems,
                               [](const Particles& particles) { return particles.system->IsPlaying(); }) ||
           std::ranges::any_of(m_Animations,
                               [](const Ref<Animation>& animation) { return animation->IsPlaying(); });
}

} // namespace Game
