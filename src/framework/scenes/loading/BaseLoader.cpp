/*
 * Runs a scene's loading as a chain of six coroutine stages and turns their separate progress into
 * one total. `LoadAsync` starts `RunLoad`, which awaits `LoadAsyncProcess`; each stage gets a
 * callback into `SetProgress`, and the weighted sum goes out as a loading message. The completion
 * callback comes last, one frame after the total of 1 was sent.
 */
#include "framework/scenes/loading/BaseLoader.h"

#include <numeric>

namespace Game {

void BaseLoader::LoadAsync(const std::any& param, Action onComplete) {
    if (!m_Loading) {
        m_Loading = RunRoutine(this, RunLoad(param, std::move(onComplete)));
    }
}

Routine BaseLoader::RunLoad(std::any param, Action onComplete) {
    ResetProgress();
    m_IsDone = false;
    Routine stages = LoadAsyncProcess(param);
    co_await stages;
    OnProgressChanged(1);
    co_await NextFrame();
    m_IsDone = true;
    // Cleared before the callback, because `LoadAsync` ignores calls while this handle is set and
    // `onComplete` may want to start another load.
    m_Loading = {};
    if (onComplete) {
        onComplete();
    }
}

Routine BaseLoader::LoadAsyncProcess(std::any param) {
    // The order must match `LoadType`, because the index is cast to it below.
    static constexpr std::array kStages{&BaseLoader::LoadScene, &BaseLoader::InitScene,
                                        &BaseLoader::LoadData,  &BaseLoader::InitData,
                                        &BaseLoader::LoadStory, &BaseLoader::InitStory};
    co_await NextFrame();
    for (std::size_t index = 0; index < kStages.size(); ++index) {
        if (index > 0) {
            co_await EndOfFrame();
        }
        const auto type = static_cast<LoadType>(index);
        Routine stage = (this->*kStages[index])([this, type](float done) { SetProgress(type, done); }, param);
        co_await stage;
    }
}

Routine BaseLoader::LoadScene(LoadProgressDelegate progressNotify, std::any /*param*/) {
    std::string sceneName = GetScaneName();
    if (sceneName.empty()) {
        throw std::logic_error("sceneName can't be Null or Empty");
    }
    return LoadSceneSmoothly(std::move(sceneName), SmoothProgress::kFrameStep, std::move(progressNotify));
}

void BaseLoader::SetProgress(LoadType stage, float progress) {
    // Each stage overwrites its own slot, so repeated reports don't add up. With a weight of 0.6,
    // a stage that is half done counts 0.3.
    m_ProgressDic.at(static_cast<std::size_t>(stage)) = GetProgressWeight(stage) * Clamp01(progress);
    OnProgressChanged(std::accumulate(m_ProgressDic.begin(), m_ProgressDic.end(), 0.0F));
}

void BaseLoader::OnProgressChanged(float progress) {
    m_TotalProgress = Clamp01(progress);
    SendLoadingProgress(this, m_TotalProgress);
}

void BaseLoader::ResetProgress() {
    m_ProgressDic.fill(0);
    m_TotalProgress = 0;
}

} // namespace Game
