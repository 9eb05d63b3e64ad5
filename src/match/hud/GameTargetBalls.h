#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The arcade's strip of balls that are still to be potted. It lies on a grid with the template "PF_ball".
class GameTargetBalls final : public EngineComponent {
public:
    void ShowTargets(const std::vector<int>& ballIds);
    void RemoveTarget(int ballId);

    void OnCreated() override;

private:
    struct TargetInfo {
        Ref<SceneObject> go;
        int ballId = 0;
    };

    bool CheckEqual(const std::vector<int>& ballIds) const;
    void ClearItems();
    void CreateItems(const std::vector<int>& ballIds);
    void RepositionItems();

    Ref<SceneObject> m_PFTargetBall;
    std::vector<TargetInfo> m_TargetBallList;
};

} // namespace Game
