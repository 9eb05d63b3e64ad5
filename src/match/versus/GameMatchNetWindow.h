#pragma once

#include "framework/sound/ISoundPlayer.h"
#include "match/versus/MatchRoleInfo.h"
#include "match/versus/VersusWindow.h"

namespace Game {

/// Sets up the online-style match: a pretended search, then a generated opponent and both stakes into the
/// pot.
class GameMatchNetWindow final : public MatchSetUpWindow {
public:
    struct Opponent {
        RoleLook look;
        int coin = 0;
        AIType aiType = AIType::High;
    };

    /// The show data of a rematch, which skips the search and takes the stake at once.
    static UIWindowContextData RematchWith(const Opponent& opponent);

    /// True if the player may stake on a match now. Otherwise it opens the shop or says that there is no
    /// connection. `isOnline` is asked only of a player who has the coins.
    static bool CheckEntry(bool (*isOnline)());

private:
    enum class State { Idle, Searching, Found };

    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void OnBeforeHide() override;
    void OnDestroyWindow() override { StopSearch(); }
    bool FadesMaskIn(const ShowData& showData) const override;

    void Show(State state);
    void StartMatch() override;
    void StartMatchTween();
    void StopSearch();

    /// Takes the stake. The coins fly after `waitTime`, and the game starts two seconds later.
    void FinishMatch(const Opponent& opponent, float waitTime);
    void PlayMatchSuccessTween(int player1Coin, int player2Coin);
    Routine PlayCoinTween();
    void CreateCoinTween(std::string_view pathName);
    void ShowCoins(int player1Coin, int prize);
    static void StartGame(const Opponent& opponent);

    Ref<VersusRole> m_LeftRole;
    Ref<MatchRoleInfo> m_RightRole;
    Ref<ISoundPlayer> m_SoundPlayer;
    Tween m_EllipsisTween;
    RoutineHandle m_Search;
};

} // namespace Game
