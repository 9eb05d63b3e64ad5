#pragma once

#include "framework/Prelude.h"

namespace Game {

/// One player's panel in a versus match.
class GameRoleStatus final : public EngineComponent {
public:
    void SetRoleInfo(std::string_view headSpriteName, std::string_view playerName);

    /// Fills the slots in order and empties the rest.
    void SetTargetBalls(const std::vector<int>& ballIds);
    void SetCurrentTurn(bool isCurrentTurn);

    /// The share of the turn that is left.
    void SetTimeProgress(float progress);

    void OnCreated() override;
};

} // namespace Game
