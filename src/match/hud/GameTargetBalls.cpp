/*
 * Keeps a row of ball icons in step with a list of ids. ShowTargets rebuilds the row when the ids
 * differ, RemoveTarget takes out a single icon, and both lay out the grid afterwards.
 */
#include "match/hud/GameTargetBalls.h"

#include "widgets/Grid.h"
#include "widgets/Sprite.h"

#include <algorithm>

namespace Game {

void GameTargetBalls::ShowTargets(const std::vector<int>& ballIds) {
    if (!CheckEqual(ballIds)) {
        ClearItems();
        CreateItems(ballIds);
        RepositionItems();
    }
}

void GameTargetBalls::RemoveTarget(int ballId) {
    const auto target = std::ranges::find(m_TargetBallList, ballId, &TargetInfo::ballId);
    // An id that is not on the strip is ignored.
    if (target != m_TargetBallList.end()) {
        DestroyImmediately(target->go);
        m_TargetBallList.erase(target);
        RepositionItems();
    }
}

void GameTargetBalls::OnCreated() {
    m_PFTargetBall = Require("PF_ball");
    // The template stays hidden and serves for copying, which is why each copy is activated in
    // CreateItems.
    m_PFTargetBall->SetActive(false);
}

bool GameTargetBalls::CheckEqual(const std::vector<int>& ballIds) const {
    // Order counts: 1, 2 and 2, 1 are different and cause a rebuild.
    return std::ranges::equal(m_TargetBallList, ballIds, {}, &TargetInfo::ballId);
}

void GameTargetBalls::ClearItems() {
    // The list is emptied before the objects are destroyed, so it never holds an entry for a
    // destroyed icon.
    for (const TargetInfo& target : std::exchange(m_TargetBallList, {})) {
        DestroyImmediately(target.go);
    }
}

void GameTargetBalls::CreateItems(const std::vector<int>& ballIds) {
    for (const int ballId : ballIds) {
        const Ref<SceneObject> item = Instantiate(m_PFTargetBall, transform());
        item->SetName(fmt::format("{0}_{1}", item->Name(), ballId));
        item->SetActive(true);
        item->Require<Sprite>("sp_ball")->SetSpriteName(std::to_string(ballId));
        m_TargetBallList.push_back({item, ballId});
    }
}

void GameTargetBalls::RepositionItems() {
    Require<Grid>()->Reposition();
}

} // namespace Game
