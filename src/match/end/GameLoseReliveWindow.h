#pragma once

#include "match/end/LevelEndWindow.h"

namespace Game {

/// Offers one more chance at a lost level, for a video or for coins.
class GameLoseReliveWindow final : public LevelEndWindow {
    void ShowInfo() override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    /// Declines the offer.
    void GoBack() override;

    void ReliveByVideo();
    void ReliveForCoins();
    bool Relive();
};

} // namespace Game
