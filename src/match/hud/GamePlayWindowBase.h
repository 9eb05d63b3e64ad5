#pragma once

#include "ui/core/windows/BaseWindow.h"

namespace Game {

class BallAimLineWindow;
class BallHitPoint;
struct IBallAimData;

/// What the heads-up displays of all modes share: the shot controls, the aim overlay and the take-back.
class GamePlayWindowBase : public BaseWindow {
public:
    void SetBallAimLineActive(bool isShow);
    void SetBallAimLineData(const IBallAimData& data);

    /// Shows those of the balls that the player has to pot next.
    void UpdateTargetBall(std::vector<int> ballIds, int playerIndex);
    void BallIsInHole(int ballId, const std::vector<int>& remainBallIds, int playerIndex);

    /// Takes the last shot back and charges for it. With too few coins it opens the shop instead.
    bool GoBackToLastTurn();

protected:
    void OnInitProperty(UIWindowProperty& /*property*/) override {}
    void OnInit() override;
    void OnInitEnd() override;
    void OnUpdate() override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;

    virtual void OnUpdateTargetBall(const std::vector<int>& remainTargetBallIds, int playerIndex) = 0;
    virtual void OnBallInHole(int ballId, const std::vector<int>& remainBallIds, bool hasPureBallRemain,
                              bool hasBlackBallExist, int playerIndex) = 0;
    virtual void ShowMenu() = 0;

private:
    void AskToGoBack();

    Ref<BallHitPoint> m_BallHitPoint;
    Ref<SceneObject> m_Btn_BackToLastRount;
    Ref<BallAimLineWindow> m_BallAimLine;
};

} // namespace Game
