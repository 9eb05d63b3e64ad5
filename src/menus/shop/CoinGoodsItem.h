#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace Game {

/// One pack in the coin shop.
class CoinGoodsItem final : public EngineComponent {
public:
    enum class FlagType { None, BestDeal, Popular };

    Handler<CoinGoodsItem&> onBuyClick;

    /// `freePercent` is a fraction: 0.1 reads "+10%".
    void SetInfo(int srcCoin, int destCoin, float freePercent, float price, FlagType flag);

    void OnCreated() override;

private:
    Ref<Label> m_LB_SrcCoin;
    Ref<Label> m_LB_DestCoin;
    Ref<Label> m_LB_FreePercent;
    Ref<Label> m_LB_Price;
    Ref<Sprite> m_SP_Border;
    Ref<SceneObject> m_Flag_best;
    Ref<SceneObject> m_Flag_Popular;
};

} // namespace Game
