#pragma once

#include "match/MatchInfo.h"
#include "match/controls/EndlessStrip.h"

namespace Game {

/// The opponent's side of the online-style search: a placeholder, then a reel of faces, then the one found.
class MatchRoleInfo final : public EngineComponent {
public:
    void ResetData() { Show(Stage::Unknown); }
    void PlayScroll() { Show(Stage::Searching); }
    void StopScroll(const RoleLook& opponent, int coinCount);
    void SetCoinCount(int coinCount);

    void OnCreated() override;
    void OnFrame() override;

private:
    enum class Stage { Unknown, Searching, Found };

    void Show(Stage stage);

    Stage m_Stage = Stage::Unknown;
    EndlessStrip m_Reel;
};

} // namespace Game
