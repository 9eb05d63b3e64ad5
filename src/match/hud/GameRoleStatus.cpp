/*
 * Writes one player's name, portrait, turn marker, time bar and target balls into the child
 * objects of its panel. Children are looked up by path at each call, so no references are kept.
 */
#include "match/hud/GameRoleStatus.h"

#include "widgets/Label.h"
#include "widgets/ProgressBar.h"

namespace Game {

void GameRoleStatus::SetRoleInfo(std::string_view headSpriteName, std::string_view playerName) {
    Require<Sprite>("sp_portrait/portrait")->SetSpriteName(headSpriteName);
    Require<Label>("label_playerName")->SetText(playerName);
}

void GameRoleStatus::SetTargetBalls(const std::vector<int>& ballIds) {
    const std::vector<Ref<SceneObject>> slots = Require("target_balls")->ChildList();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Ref<Sprite> ball = slots[index]->Require<Sprite>("sp_ball");
        // With 3 balls and 7 slots, slots 0 to 2 are shown and 3 to 6 switched off. Balls beyond
        // the last slot are not shown.
        ball->sceneObject()->SetActive(index < ballIds.size());
        if (index < ballIds.size()) {
            ball->SetSpriteName(std::to_string(ballIds[index]));
        }
    }
}

void GameRoleStatus::SetCurrentTurn(bool isCurrentTurn) {
    Require("sp_currentTurn")->SetActive(isCurrentTurn);
    Require("time_progress/fg")->SetActive(isCurrentTurn);
}

void GameRoleStatus::SetTimeProgress(float progress) {
    Require<ProgressBar>("time_progress")->SetValue(Clamp01(progress));
}

// A new panel starts neutral, whatever the layout holds.
void GameRoleStatus::OnCreated() {
    SetTargetBalls({});
    SetCurrentTurn(false);
    SetTimeProgress(0);
}

} // namespace Game
