#pragma once

#include "match/MatchInfo.h"
#include "ui/core/windows/BaseWindow.h"

namespace Game {

/// One side of a pairing: "bg_portrait/portrait" and "label_name".
class VersusRole : public EngineComponent {
public:
    void SetInfo(const RoleLook& look);
    Ref<SceneObject> HeadObj() const { return Require("bg_portrait/portrait"); }
};

/// A window that shows two players face to face. Its parts "role_1", "role_2" and "props" slide in and out
/// between their `TweenPosMark`s.
class VersusWindow : public BaseWindow, public IWindowAnimation {
protected:
    enum class Place { OffScreen, OnScreen };

    static void PutParts(const SceneObject& holder, Place place);
    static void SlideParts(const SceneObject& holder, Place place, const Tween& sequence, float at,
                           float seconds);
};

/// What the two set-up windows share: the entrance, the coin bar and the buttons other than the main one.
class MatchSetUpWindow : public VersusWindow {
public:
    void EnterAnimation(const ShowData& showData, Action onComplete) override;
    void ExitAnimation(Action onComplete) override;

protected:
    void OnBeforeShow(const ShowData& showData) override;
    void OnClickCollider(const Ref<SceneObject>& clicked) override;
    void OnBeforeHide() override { ShowBackButton(false); }

    virtual void StartMatch() = 0;

    /// False when the window follows one that has darkened the screen already.
    virtual bool FadesMaskIn(const ShowData& /*showData*/) const { return true; }

    void ShowBackButton(bool show) { Require("Anchor_TopLeft/btn_back")->SetActive(show); }

private:
    /// From 0, huge and turned away, to 1, in its place.
    void PoseVersusSign(float arrived);
};

} // namespace Game
