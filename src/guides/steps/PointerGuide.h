#pragma once

#include "guides/BaseGuide.h"

namespace Game {

/// Points something out and ends at any press.
class PointerGuide : public BaseGuide {
protected:
    explicit PointerGuide(int next = kNoGuide) : BaseGuide(next) {}

    void OnAnyPress() override { Finish(); }
};

/// Points up at a part of the heads-up display, which its template marks.
class DisplayGuide : public PointerGuide {
protected:
    explicit DisplayGuide(std::string_view marker, int next = kNoGuide)
        : PointerGuide(next), m_Marker(marker) {}

private:
    void ShowContent() override { ShowBubble(ArrowDir::Up, Require(m_Marker)->Position()); }

    std::string_view m_Marker;
};

/// Points left at a button of the heads-up display that is not always there. When the button is missing as
/// the step starts, the step waits, unseen and deaf to presses, until the button appears in the same match,
/// and points at it then; a press that the player makes meanwhile is for the game.
class ButtonGuide : public PointerGuide {
protected:
    explicit ButtonGuide(std::string_view button) : m_ButtonPath(button) {}

    void OnUpdate() override;

private:
    void ShowContent() override;
    void OnAnyPress() override;

    std::string_view m_ButtonPath;
    Ref<SceneObject> m_Button;
    bool m_IsWaiting = false;
};

/// Opens a spin lesson: it points at a ball, and sets the cue, which stays locked until the lesson's shot.
/// A press counts only once all that is in place.
class SpinLessonGuide : public BaseGuide {
public:
    void StartGuide() override;

protected:
    SpinLessonGuide(int ballId, int next) : BaseGuide(next), m_BallId(ballId) {}

private:
    virtual void SetCue() = 0;
    void ShowContent() override;
    void OnAnyPress() override;

    int m_BallId;
};

} // namespace Game
