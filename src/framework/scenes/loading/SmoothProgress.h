#pragma once

#include "framework/Prelude.h"

namespace Game {

using LoadProgressDelegate = std::function<void(float)>;

/// The progress that is shown and the one it moves towards, both held to 0..1.
class ProgressInfo {
public:
    explicit ProgressInfo(float current = 0) : m_CurrentProgress(Clamp01(current)) {}

    float currentProgress() const { return m_CurrentProgress; }
    float toProgress() const { return m_ToProgress; }
    void SetCurrentProgress(float progress) { m_CurrentProgress = Clamp01(progress); }
    void SetToProgress(float progress) { m_ToProgress = Clamp01(progress); }

private:
    float m_CurrentProgress;
    float m_ToProgress = 0;
};

/// Moves a `ProgressInfo` up to a target, one step at the end of each frame.
class SmoothProgress {
public:
    /// The step of one frame at 60 a second, and how much larger than asked for a step is made.
    static constexpr float kFrameStep = 0.016F;
    static constexpr float smoothMultiplier = 10;

    /// Makes `info` if there is none.
    SmoothProgress(std::shared_ptr<ProgressInfo>& info, float toProgress, LoadProgressDelegate progressNotify,
                   float smoothStep);

    /// One step; false if the target was reached before.
    bool MoveNext();

    static Routine Run(SmoothProgress progress);

private:
    std::shared_ptr<ProgressInfo> m_ProgressInfo;
    LoadProgressDelegate m_ProgressNotify;
    float m_SmoothStep;
};

/// Loads a scene in the background and lets it in once the progress shown has crept up to 1.
Routine LoadSceneSmoothly(std::string sceneName, float smoothStep, LoadProgressDelegate progressNotify);

/// Sends "SceneLoadingProgress" with the value held to 0..1.
void SendLoadingProgress(Owner sender, float progress);

} // namespace Game
