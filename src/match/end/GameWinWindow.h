#pragma once

#include "match/end/LevelEndWindow.h"

namespace Game {

/// Counts up the score of a won level, lands its stars and leads on to the next.
class GameWinWindow final : public LevelEndWindow {
    void ShowInfo() override { ShowResult(Info().Score, Info().Start); }
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    /// Leaves for the level list.
    void GoBack() override;

    void ShowResult(int score, int starCount);

    /// `number` counts from 1.
    Tween LandStar(const Ref<SceneObject>& star, int number);

    Tween m_ScroeTween;
};

} // namespace Game
