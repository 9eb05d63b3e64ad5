#pragma once

#include "framework/scenes/loading/SmoothProgress.h"

#include <array>

namespace Game {

class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void LoadAsync(const std::any& param, Action onComplete) = 0;
};

/// Brings a scene in through six stages, and reports their weighted progress to the loading page.
class BaseLoader : public Object, public ILoader {
public:
    enum class LoadType { LoadScene, InitScene, LoadData, InitData, LoadStory, InitStory };

    /// Ignored while a load is under way.
    void LoadAsync(const std::any& param, Action onComplete) override;

    float totalProgress() const { return m_TotalProgress; }
    bool isDone() const { return m_IsDone; }

protected:
    /// The stage's share of the whole; by default the scene's is all of it.
    virtual float GetProgressWeight(LoadType stage) const { return stage == LoadType::LoadScene ? 1 : 0; }

    virtual Routine InitScene(LoadProgressDelegate /*progressNotify*/, std::any /*param*/) { return {}; }
    virtual Routine LoadData(LoadProgressDelegate /*progressNotify*/, std::any /*param*/) { return {}; }
    virtual Routine InitData(LoadProgressDelegate /*progressNotify*/, std::any /*param*/) { return {}; }
    virtual Routine LoadStory(LoadProgressDelegate /*progressNotify*/, std::any /*param*/) { return {}; }
    virtual Routine InitStory(LoadProgressDelegate /*progressNotify*/, std::any /*param*/) { return {}; }

    virtual std::string GetScaneName() const = 0;
    virtual Routine LoadAsyncProcess(std::any param);

    Routine LoadScene(LoadProgressDelegate progressNotify, std::any param);
    void SetProgress(LoadType stage, float progress);
    void OnProgressChanged(float progress);
    void ResetProgress();

private:
    static constexpr std::size_t kStageCount = 6;

    Routine RunLoad(std::any param, Action onComplete);

    std::array<float, kStageCount> m_ProgressDic{};
    float m_TotalProgress = 0;
    bool m_IsDone = false;
    RoutineHandle m_Loading;
};

} // namespace Game
