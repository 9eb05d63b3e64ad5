#pragma once

#include "match/versus/VersusWindow.h"

namespace Game {

/// Shows the pairing of a match against the computer or a second player; the item "mode" says which.
class GameMatchWindow final : public MatchSetUpWindow {
public:
    GameMode gameMode() const { return m_GameMode; }

private:
    void OnInitProperty(UIWindowProperty& property) override {
        property = {UIWindowType::Popup, UIWindowBgMaskMode::Black};
    }
    void OnInit() override;
    void OnBeforeShow(const ShowData& showData) override;
    void StartMatch() override;

    Ref<VersusRole> m_LeftRole;
    Ref<VersusRole> m_RightRole;
    GameMode m_GameMode = GameMode::PlayAlone;
};

} // namespace Game
