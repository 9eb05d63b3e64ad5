#pragma once

#include "ui/core/windows/PopupWindow.h"
#include "widgets/Label.h"

namespace Game {

/// "+100", in the colour of rewards.
std::string RewardText(int amount);

/// Shows what the player has just received. Its show data is named "get_coin" or "get_energy", and holds the
/// amount under "coin" or "energy" and where it came from under "type".
class GetCoinWindow final : public PopupWindow {
public:
    enum class ShowType { Coin, Energy };

    /// `type` is "free_coin", "cost_coin" or "cost_money".
    static void ShowCoins(int coins, std::string type);
    static void ShowEnergy(int energy, std::string type);

    GetCoinWindow() : PopupWindow(UIWindowType::Top2) {}

private:
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void ShowReward(ShowType type, int amount);

    Ref<Label> m_LB_Title;
    Ref<Label> m_LB_Count;
    Ref<SceneObject> m_Icon_Coin;
    Ref<SceneObject> m_Icon_Energy;
    ShowType m_ShowType = ShowType::Coin;
};

} // namespace Game
