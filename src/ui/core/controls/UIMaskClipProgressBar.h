#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A bar whose foreground slides between two marks, behind a clipping panel.
class UIMaskClipProgressBar final : public EngineComponent {
public:
    float value() const { return m_ProgressValue; }

    /// Held to 0..1.
    void SetValue(float value);

    void Describe(Fields& fields) override;

    Ref<SceneObject> foreground;
    Ref<SceneObject> progressStartPos;
    Ref<SceneObject> progressEndPos;

private:
    /// Moves the foreground to the value; with a part missing it stays where it is.
    void ShowProgress();

    float m_ProgressValue = -1; ///< So that the first value always applies.
};

} // namespace Game
