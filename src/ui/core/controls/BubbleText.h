#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The guides' speech bubble: it grows round its text and points at something with one of four arrows.
class BubbleText final : public EngineComponent {
public:
    enum class ArrowDir { Up, Down, Left, Right };

    /// The way such an arrow points.
    static Vec3 Heading(ArrowDir dir);

    void SetText(std::string_view text);
    void SetText(std::string_view text, ArrowDir dir, Vec3 pointTo_uiWorldPos);
    void SetLocalizationText(int textId);
    void SetLocalizationText(int textId, ArrowDir dir, Vec3 pointTo_uiWorldPos);

    void SetArrowDir(ArrowDir dir);

    /// Moves the bubble so that the arrow's tip lies at that point.
    void SetPointTo(Vec3 uiWorldPos);

    /// After `SetPointTo`: slides the body past the arrow, which stays, until none of it is off the screen.
    void KeepOnScreen();
    void ResetSize();

private:
    Ref<SceneObject> Arrow(ArrowDir dir) const;

    ArrowDir m_ArrowDirection = ArrowDir::Up;
};

} // namespace Game
