/*
 * Loads a scene while the progress shown climbs in even steps instead of jumping.
 * `LoadSceneSmoothly` runs one `SmoothProgress` after another towards the latest real progress,
 * then one towards 1, and lets the scene activate after that. The runs share a `ProgressInfo`, so
 * each goes on from where the last one stopped.
 */
#include "framework/scenes/loading/SmoothProgress.h"

#include "engine/core/Scenes.h"
#include "framework/messages/MessageEvent.h"

namespace Game {

SmoothProgress::SmoothProgress(std::shared_ptr<ProgressInfo>& info, float toProgress,
                               LoadProgressDelegate progressNotify, float smoothStep)
    : m_ProgressNotify(std::move(progressNotify)), m_SmoothStep(smoothStep) {
    if (!info) {
        info = std::make_shared<ProgressInfo>();
    }
    m_ProgressInfo = info;
    m_ProgressInfo->SetToProgress(toProgress);
}

bool SmoothProgress::MoveNext() {
    ProgressInfo& info = *m_ProgressInfo;
    if (info.currentProgress() >= info.toProgress()) {
        return false;
    }
    // A step of 0.016 adds 0.16, so 0 to 1 takes seven calls; the last would give 1.12 and is held
    // to 1.
    info.SetCurrentProgress(info.currentProgress() + m_SmoothStep * smoothMultiplier);
    if (m_ProgressNotify) {
        m_ProgressNotify(info.currentProgress());
    }
    return true;
}

Routine SmoothProgress::Run(SmoothProgress progress) {
    while (progress.MoveNext()) {
        co_await EndOfFrame();
    }
}

Routine LoadSceneSmoothly(std::string sceneName, float smoothStep, LoadProgressDelegate progressNotify) {
    const std::shared_ptr<AsyncSceneLoad> load = Scenes::LoadAsync(sceneName);
    // Holds the new scene back until the bar is full.
    load->allowActivation = false;
    std::shared_ptr<ProgressInfo> shown;
    // The first run creates `shown`, and later ones only change its target. The loop waits for
    // `kReady`, not for `isDone`, as activation is still held back.
    while (load->progress < AsyncSceneLoad::kReady) {
        Routine catchUp = SmoothProgress::Run({shown, load->progress, progressNotify, smoothStep});
        co_await catchUp;
        co_await EndOfFrame();
    }
    Routine fillUp = SmoothProgress::Run({shown, 1, progressNotify, smoothStep});
    co_await fillUp;
    load->allowActivation = true;
    while (!load->isDone) {
        co_await NextFrame();
    }
}

void SendLoadingProgress(Owner sender, float progress) {
    MessageEvent message(MessageType::SceneLoadingProgress, std::move(sender));
    message.Add("progress", Clamp01(progress));
    message.Send();
}

} // namespace Game
