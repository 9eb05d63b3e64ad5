#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"

namespace Game {

/// The energy counter, with the wait for the next point; templates include it as "UI/Shared/EnergyBar".
class EnergyBar final : public EngineComponent {
public:
    void Refresh();

    void OnCreated() override;

private:
    void SetEnergy(int energy);
    void OnPlayerInfoChange(int updateMsgId, const std::any& value);
    void OnPlayerEnergyRecover(float secondsLeft, bool full);

    Ref<Label> m_LB_Energy;
    Ref<Label> m_LB_EnergyRecover;
    Ref<SceneObject> m_EnergyRecoverRoot;
};

} // namespace Game
