#pragma once

#include "table/GameMode.h"
#include "ui/core/windows/BaseWindow.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

#include <optional>

namespace Game {

class CoinBar;
class FreeCoinButton;
class PortraitSelection;

/// The main menu.
class LobbyWindow final : public BaseWindow {
public:
    /// The player's portrait and name.
    class PlayerStatusInfo final : public EngineComponent {
    public:
        Handler<PlayerStatusInfo&> onClickPortrait;

        void Init();
        void SetHead(std::string_view spriteName) { m_SP_Portrait->SetSpriteName(spriteName); }
        void SetName(std::string_view name) { m_LB_Name->SetText(name); }

    private:
        Ref<Sprite> m_SP_Portrait;
        Ref<Label> m_LB_Name;
    };

    /// Fades the mode cards and the buttons round them. A new fade takes over from one that still runs.
    void SetPropsShowOrHide(bool show, bool includeLogo, Action onComplete = nullptr);

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnShow(const ShowData& /*showData*/) override { SetPropsShowOrHide(true, true); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnAndroidBackDown() override;

    void EnterArcade();
    static void EnterLocalVersus(GameMode mode);
    void RefreshPlayerStatus();
    void OnClickPortrait(PlayerStatusInfo& status);
    void OnPlayerInfoChange(int updateMsgId, const std::any& newValue);
    void OnWindowShow(const Ref<BaseWindow>& window);
    void OnWindowGone(const Ref<BaseWindow>& window);

    Ref<CoinBar> m_CoinBar;
    Ref<FreeCoinButton> m_FreeCoinButton;
    Ref<PlayerStatusInfo> m_PlayerStatus;
    Ref<PortraitSelection> m_PortraitSelection;
    Ref<Widget> m_Setting;
    Ref<Widget> m_Logo;
    Ref<Widget> m_OptionsRoot;
    std::optional<bool> m_LogoShows; ///< Whether the running fade takes the logo in or out, if it takes it.
};

} // namespace Game
