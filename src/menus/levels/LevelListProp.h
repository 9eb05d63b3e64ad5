#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

class CoinBar;
class EnergyBar;
class FreeCoinButton;
class TweenPosMark;

/// The frame round the level list: the counters, and the buttons in the corners.
class LevelListProp final : public BaseWindow, public IWindowAnimation {
public:
    /// Does nothing while the frame or the list is sliding.
    void BackToLobby();

    void EnterAnimation(const ShowData& showData, Action onComplete) override;
    void ExitAnimation(Action onComplete) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnBeforeHide() override { SetLobbyButtonsActive(false); }
    void OnResetWindow() override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    /// The two that the lobby has as well, in the same corners.
    void SetLobbyButtonsActive(bool active);

    Ref<CoinBar> m_CoinBar;
    Ref<EnergyBar> m_EnergyBar;
    Ref<SceneObject> m_Btn_Setting;
    Ref<FreeCoinButton> m_FreeCoinButton;
    std::vector<Ref<TweenPosMark>> m_Sliders;
};

} // namespace Game
