#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"

namespace Game {

/// The coin counter; templates include it as "UI/Shared/CoinBar".
class CoinBar final : public EngineComponent {
public:
    /// While false the label ignores the player's record, so that a window can count the coins up itself.
    bool refreshWhenPlayerInfoChanged = true;

    void Refresh();
    void SetCoin(int coinCount);
    const Ref<SceneObject>& CoinIconObj() const { return m_CoinIconObj; }

    void OnCreated() override;

private:
    void OnPlayerInfoChange(int updateMsgId, const std::any& value);

    Ref<Label> m_LB_Coin;
    Ref<SceneObject> m_CoinIconObj;
};

} // namespace Game
