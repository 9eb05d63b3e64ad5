#pragma once

#include "framework/Prelude.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace Game {

/// Offers a video for coins. It is grey while the cool-down runs or the host has no video.
/// Templates include it as "UI/Shared/FreeCoinButton".
class FreeCoinButton final : public EngineComponent {
public:
    /// Takes the place of the usual answer to a click.
    Handler<FreeCoinButton&> overrideClick;

    /// For the window that holds the button, before it shows.
    void CheckState();

    /// With `forceRefresh` the cool-down is announced again, which brings the texts up to date.
    void Enable(bool forceRefresh);
    void Disable(bool forceRefresh);

    void OnCreated() override;

private:
    void SetAvailable(bool available, bool forceRefresh);
    void OnClick();
    void OnCooldownStarted(float seconds);
    void OnCooldownChanged(float secondsLeft, bool finished);
    void OnCanWatchChanged(bool canWatch);

    Ref<Widget> m_FreeCoin_Ready;
    Ref<Widget> m_FreeCoin_Cooling;
    Ref<Label> m_LB_FreeCoin_CoolTime;
    Ref<widgets::Button> m_Btn_FreeCoin;
};

} // namespace Game
