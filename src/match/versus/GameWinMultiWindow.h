#pragma once

#include "match/versus/AIOperation.h"
#include "match/versus/ResultRole.h"

namespace Game {

class CoinBar;
class MessageEvent;

/// The result of a versus match, from the `LevelEndInfo` in the item "info". It settles the coins of the
/// online-style match and offers a rematch.
class GameWinMultiWindow final : public VersusWindow {
public:
    void EnterAnimation(const ShowData& showData, Action onComplete) override;
    void ExitAnimation(Action onComplete) override;
    void OnDeactivated() override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnAndroidBackDown() override;

    void ShowResult(const LevelEndInfo& info);
    void SettleCoins();
    Tween CreateShowTween();
    void PlayCoinTween(int prizeCoinCount);
    Routine CoinTween();
    void ShowButtons();

    void DoLeave();
    void Rematch();
    void OnBackFromInterstitialADMsg(const MessageEvent& message);

    Routine ReMatchCountdown(int waitSeconds);
    void SetRematchButtonState(bool state);
    void OnOpponentPlayerReadyMsg(const MessageEvent& message);
    void OnPlayerReady();
    void OnOpponentLeave();

    Ref<SceneObject> m_Holder;
    Ref<CoinBar> m_CoinBar;
    Ref<SceneObject> m_PrizeRoot;
    Ref<ResultRole> m_LeftRole;
    Ref<ResultRole> m_RightRole;
    Ref<SceneObject> m_LeaveBtnRoot;
    Ref<SceneObject> m_RematchBtnRoot;

    Tween m_ShowTween;
    RoutineHandle m_RematchCountdownCoroutine;
    AIOperation m_AI;
    bool m_ShouldStartGame = false; ///< A rematch waits for an advert to close.
    int m_PreviousCoin = 0;         ///< Before the prize was paid.
};

} // namespace Game
