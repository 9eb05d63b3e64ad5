#pragma once

#include "guides/BaseGuide.h"

// The three steps of a spin lesson: open the picker, move the point to an edge, close the picker.

namespace Game {

class BallHitPoint;

/// Ends when the hit-point picker reports `button`.
class PickerButtonGuide : public BaseGuide {
public:
    void OnNotify(GuideNotifyType type, const std::any& param1, const std::any& param2) override;

protected:
    PickerButtonGuide(std::string_view button, int next) : BaseGuide(next), m_Button(button) {}

private:
    std::string_view m_Button;
};

class OpenPickerGuide : public PickerButtonGuide {
protected:
    explicit OpenPickerGuide(int next) : PickerButtonGuide("BallHitPoint_show", next) {}

private:
    void ShowContent() override;
};

/// Keeps the picker open until the point lies at the top or the bottom of the ball.
class PickEdgeGuide : public BaseGuide {
public:
    enum class Edge { Top, Bottom };

    static bool IsAtEdge(Vec2 hitPoint, Edge edge);

protected:
    PickEdgeGuide(Edge edge, int next) : BaseGuide(next), m_Edge(edge) {}

private:
    void ShowContent() override;
    void OnUpdate() override;

    Edge m_Edge;
    Ref<BallHitPoint> m_BallHitPoint; ///< Set only while the step waits for the point.
};

class ClosePickerGuide : public PickerButtonGuide {
protected:
    explicit ClosePickerGuide(int next) : PickerButtonGuide("BallHitPoint_close", next) {}

private:
    void ShowContent() override;
};

} // namespace Game
