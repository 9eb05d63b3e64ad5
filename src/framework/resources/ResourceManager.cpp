#include "framework/resources/ResourceManager.h"

#include "engine/core/Assets.h"
#include "engine/render/Atlas.h"

namespace Game {
namespace {

Ref<Object> LoadAnyResource(std::string_view path) {
    if (const Ref<SceneObject> objectTemplate = SceneObject::Load(path)) {
        return objectTemplate;
    }
    return TextAsset::Load(path);
}

/// The engine loads a resource at once. A request taken up in one frame is therefore done in the next, and
/// shows no progress before.
struct LoadRequest {
    void Step() {
        asset = loader(path);
        progress = 1;
        isDone = true;
    }

    std::string_view path;
    Ref<Object> (*loader)(std::string_view path);
    Ref<Object> asset;
    float progress = 0;
    bool isDone = false;
};

} // namespace

/// One load in the background, shared by everyone who asks for its path while it runs.
struct ResourceManager::AssetLoadInfo {
    void AddCallback(OnLoaded onFinish, OnProgress onProgress) {
        if (onFinish) {
            m_OnFinish.push_back(std::move(onFinish));
        }
        if (onProgress) {
            m_OnProgress.push_back(std::move(onProgress));
        }
    }

    /// The load ends at its next step and calls nobody back.
    void Abort() { m_IsAbort = true; }

    void Report(float progress) {
        m_LoadProgress = progress;
        for (const OnProgress& onProgress : std::vector(m_OnProgress)) {
            onProgress(progress);
        }
    }

    void Finish() const {
        for (const OnLoaded& onFinish : std::vector(m_OnFinish)) {
            onFinish(m_Asset);
        }
    }

    std::string m_Path;
    Loader m_Loader = nullptr;
    Ref<Object> m_Asset;
    float m_LoadProgress = 0;
    bool m_IsAbort = false;
    std::vector<OnLoaded> m_OnFinish;
    std::vector<OnProgress> m_OnProgress;
};

struct ResourceManager::MultiAssetLoader {
    void RecordProgress(const std::string& path, float progress) {
        m_Progress[path] = progress;
        float sum = 0;
        for (const auto& [eachPath, eachProgress] : m_Progress) {
            sum += eachProgress;
        }
        if (m_OnTotalProgress) {
            m_OnTotalProgress(sum / static_cast<float>(m_Count));
        }
    }

    std::size_t m_Count = 0;
    std::size_t m_Finished = 0;
    std::map<std::string, float> m_Progress;
    Action m_OnAllFinish;
    OnProgress m_OnTotalProgress;
};

Ref<Object> ResourceManager::Cached(std::string_view path) const {
    const auto found = m_AssetsDic.find(path);
    return found != m_AssetsDic.end() ? found->second : nullptr;
}

Ref<Object> ResourceManager::LoadWith(std::string_view path, Loader loader) {
    Ref<Object> asset = Cached(path);
    if (!asset && !path.empty()) {
        asset = loader(path);
        if (asset) {
            m_AssetsDic[std::string(path)] = asset;
        }
    }
    return asset;
}

void ResourceManager::LoadAsyncWith(std::string_view path, Loader loader, OnLoaded onFinish,
                                    OnProgress onProgress) {
    const Ref<Object> cached = Cached(path);
    if (cached && onProgress) {
        onProgress(1);
    }
    if (cached || path.empty()) {
        onFinish(cached);
        return;
    }
    if (const auto running = m_LoadingAssetDic.find(path); running != m_LoadingAssetDic.end()) {
        running->second->AddCallback(std::move(onFinish), std::move(onProgress));
        return;
    }
    const auto load = std::make_shared<AssetLoadInfo>();
    load->m_Path = path;
    load->m_Loader = loader;
    // The owner's completion comes first: it caches what was found before anyone hears of it.
    load->AddCallback(
        [this, path = load->m_Path, onFinish = std::move(onFinish)](const Ref<Object>& asset) {
            if (asset) {
                m_AssetsDic[path] = asset;
            }
            m_LoadingAssetDic.erase(path);
            onFinish(asset);
        },
        std::move(onProgress));
    m_LoadingAssetDic.emplace(load->m_Path, load);
    StartRoutine(RunLoad(load));
}

Routine ResourceManager::RunLoad(std::shared_ptr<AssetLoadInfo> load) {
    if (load->m_Asset) {
        load->Finish();
        co_return;
    }
    LoadRequest request{.path = load->m_Path, .loader = load->m_Loader};
    constexpr float kNearlyLoaded = 0.9F;
    load->m_LoadProgress = 0;
    load->m_IsAbort = false;
    while (!load->m_IsAbort && request.progress < kNearlyLoaded) {
        load->Report(request.progress);
        co_await NextFrame();
        request.Step();
    }
    while (!load->m_IsAbort && !request.isDone) {
        load->Report(request.progress);
        co_await NextFrame();
        request.Step();
    }
    if (load->m_IsAbort) {
        co_return;
    }
    load->m_Asset = request.asset;
    if (load->m_LoadProgress < 1) {
        load->Report(1);
    }
    load->Finish();
}

void ResourceManager::LoadMultiAsync(const std::map<std::string, OnLoaded>& loadInfo, Action onAllFinish,
                                     OnProgress onTotalProgress) {
    if (loadInfo.empty()) {
        return;
    }
    const auto loads = std::make_shared<MultiAssetLoader>(MultiAssetLoader{
        .m_Count = loadInfo.size(),
        .m_OnAllFinish = std::move(onAllFinish),
        .m_OnTotalProgress = std::move(onTotalProgress),
    });
    for (const auto& entry : loadInfo) {
        const OnLoaded finish = [loads, onLoaded = entry.second](const Ref<Object>& asset) {
            if (onLoaded) {
                onLoaded(asset);
            }
            ++loads->m_Finished;
        };
        LoadAsyncWith(entry.first, LoadAnyResource, finish,
                      [loads, path = entry.first](float progress) { loads->RecordProgress(path, progress); });
    }
    StartRoutine(AwaitAll(loads));
}

Routine ResourceManager::AwaitAll(std::shared_ptr<MultiAssetLoader> loads) {
    while (loads->m_Finished < loads->m_Count) {
        co_await NextFrame();
    }
    // An empty path finishes without reporting any progress.
    if (loads->m_Progress.size() < loads->m_Count && loads->m_OnTotalProgress) {
        loads->m_OnTotalProgress(1);
    }
    if (loads->m_OnAllFinish) {
        loads->m_OnAllFinish();
    }
}

Ref<AtlasAsset> AtlasAsset::Load(std::string_view path) {
    auto& loaded = PerRun<std::map<std::string, AtlasAsset, std::less<>>>();
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return &found->second;
    }
    const Atlas* atlas = Atlas::Load(path);
    if (atlas == nullptr) {
        return nullptr;
    }
    AtlasAsset& asset = loaded[std::string(path)];
    asset.atlas = atlas;
    return &asset;
}

const Atlas* ResourceManager::GetUIAtlas(std::string_view atlasName) {
    if (atlasName.empty()) {
        return nullptr;
    }
    const Ref<AtlasAsset> found = Load<AtlasAsset>(fmt::format("UI/Atlas/{}", atlasName));
    return found ? found->atlas : nullptr;
}

void ResourceManager::Clear() {
    for (const auto& [path, load] : m_LoadingAssetDic) {
        load->Abort();
    }
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
}

} // namespace Game
