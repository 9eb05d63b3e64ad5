#pragma once

#include "match/versus/VersusWindow.h"

namespace engine {
class Material;
} // namespace engine

namespace Game {

/// One side of the versus result: the winner's badge or the loser's shade, and a word about a rematch.
class ResultRole final : public VersusRole {
public:
    enum class RoleState { None, Ready, Leave };

    RoleState state() const { return m_RoleState; }
    void SetState(RoleState state);

    /// Lays the side out as `isWin` says, with the badge still to come.
    void BeforeShowState();

    /// Plays the badge if this side won.
    void StartShowState();

    void OnCreated() override;

    bool isWin = false;

private:
    void PlayWinTween();
    void PoseWinnerIcon(float arrived);
    void OnWinnerLabelRender(Material& material);

    RoleState m_RoleState = RoleState::None;
    Tween m_WinTween;
    float m_WinnerLabelClipAmount = 1; ///< How much of the winner's label is revealed.
};

} // namespace Game
