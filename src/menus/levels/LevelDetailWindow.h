#pragma once

#include "data/LevelInfo.h"
#include "ui/core/windows/PopupWindow.h"
#include "widgets/Grid.h"
#include "widgets/Sprite.h"

namespace Game {

/// The briefing for the level under "levelId" in its show data: the limit, the balls to pocket, and Play.
class LevelDetailWindow final : public PopupWindow {
public:
    /// The row of ball pictures.
    class TargetBalls final : public EngineComponent {
    public:
        void ShowBalls(const std::vector<BallInfo>& balls);

        void OnCreated() override;

    private:
        void RemoveItems();
        void CreateItems(const std::vector<BallInfo>& balls);
        void RepositionItems() { m_Grid->Reposition(); }

        std::vector<Ref<Sprite>> m_BallList;
        Ref<Grid> m_Grid;
        Ref<SceneObject> m_BallPF;
    };

    LevelDetailWindow() : PopupWindow(UIWindowType::Popup) {}

private:
    void OnInit() override;
    void OnShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    void DoClose();
    void DoPlay();

    int m_LevelId = 0;
    Ref<TargetBalls> m_TargeBalls;
};

} // namespace Game
