#pragma once

#include "match/hud/GamePlayWindowBase.h"
#include "match/hud/GameRoleStatus.h"

namespace Game {

/// The heads-up display of the versus modes and of the guided practice match.
class GamePlayMultiWindow final : public GamePlayWindowBase {
public:
    /// The player indexes. The device's own player is on the left.
    static constexpr int kNobody = -1;
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    void SetRemainTime(int remainSeconds, int playerIndex);
    void SetCurrentRoleTurn(int playerIndex);

    const Ref<GameRoleStatus>& GetRoleStatus(int playerIndex) const {
        return playerIndex == kRight ? m_RoleStatusRight : m_RoleStatusLeft;
    }

private:
    void OnInit() override;
    void OnShow(const ShowData& showData) override;
    void OnUpdateTargetBall(const std::vector<int>& remainTargetBallIds, int playerIndex) override;
    void OnBallInHole(int ballId, const std::vector<int>& remainBallIds, bool hasPureBallRemain,
                      bool hasBlackBallExist, int playerIndex) override;
    void ShowMenu() override;

    void ShowGameInfo();
    void ShowRoleInfo();

    Ref<GameRoleStatus> m_RoleStatusLeft;
    Ref<GameRoleStatus> m_RoleStatusRight;
};

} // namespace Game
