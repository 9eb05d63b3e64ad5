/*
 * Loads resources by path, at once or over frames, and keeps what was found in a cache that Clear
 * empties. A background request is answered from the cache, joins the load already running for its
 * path, or starts a new one whose routine reports progress, stores the asset and then calls
 * everybody back. A group load sends one such request for each path and has a second routine wait
 * until all have finished. The cache and the table of running loads are the shared state, and a
 * path leaves the table as its result is handed out.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/core/Assets.h"
#include "engine/render/Atlas.h"

namespace Game {
namespace {

Ref<Object> LoadAnyResource(std::string_view path) {
    // Group loads name no class, so the path is tried as a scene object first and as text only if
    // that gives null.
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
        // Empty callbacks are dropped here, which lets Report and Finish call their entries
        // unchecked.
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
        // Walks a copy, because a callback may ask for the same path again and so add to the list.
        // The newcomer first hears of the next report.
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

/// Several loads at once, with their mean progress.
struct ResourceManager::MultiAssetLoader {
    struct AssetLoadingInfo {
        std::string path;
        bool isFinished = false;
        float progress = 0;
    };
    using OnOneLoaded = std::function<void(const std::string& path, const Ref<Object>& asset)>;

    static void LoadAssetsAsync(const std::shared_ptr<MultiAssetLoader>& self, OnOneLoaded onOneFinish,
                                Action onAllFinish, OnProgress onTotalProgress) {
        self->m_IsAllFinish = false;
        self->m_TotalProgress = 0;
        // All paths are entered as unfinished before the first request. A cached path finishes
        // inside the loop below, and if it were the only entry so far the whole group would count
        // as done.
        self->ResetLoadingInfos();
        for (const std::string& path : self->m_Paths) {
            // The callbacks share ownership of the group, so it lives until the last load has let
            // go of them.
            const OnLoaded finish = [self, path, onOneFinish](const Ref<Object>& asset) {
                if (onOneFinish) {
                    onOneFinish(path, asset);
                }
                self->RecordFinish(path);
            };
            const OnProgress progress = [self, path, onTotalProgress](float value) {
                self->RecordProgress(path, value);
                if (onTotalProgress) {
                    onTotalProgress(self->m_TotalProgress);
                }
            };
            self->m_Host->LoadAsyncWith(path, LoadAnyResource, finish, progress);
        }
        self->m_Host->StartRoutine(AwaitAll(self, std::move(onAllFinish), std::move(onTotalProgress)));
    }

    void ResetLoadingInfos() {
        m_FinishedDic.clear();
        for (const std::string& path : m_Paths) {
            m_FinishedDic[path] = {.path = path};
        }
    }

    void RecordFinish(const std::string& path) {
        m_FinishedDic[path].isFinished = true;
        m_IsAllFinish =
            std::ranges::all_of(m_FinishedDic, [](const auto& entry) { return entry.second.isFinished; });
    }

    void RecordProgress(const std::string& path, float progress) {
        m_FinishedDic[path].progress = progress;
        // The mean is summed afresh each time: with four paths, two at 1 and two at 0, it is 0.25
        // + 0.25 = 0.5. Such a sum of rounded shares need not reach exactly 1, and AwaitAll makes
        // up the difference.
        m_TotalProgress = 0;
        for (const auto& [eachPath, info] : m_FinishedDic) {
            m_TotalProgress += info.progress / static_cast<float>(m_FinishedDic.size());
        }
    }

    ResourceManager* m_Host = nullptr;
    std::vector<std::string> m_Paths;
    std::map<std::string, AssetLoadingInfo> m_FinishedDic;
    bool m_IsAllFinish = false;
    float m_TotalProgress = 0;
};

Ref<Object> ResourceManager::Cached(std::string_view path) const {
    const auto found = m_AssetsDic.find(path);
    return found != m_AssetsDic.end() ? found->second : nullptr;
}

Ref<Object> ResourceManager::LoadWith(std::string_view path, Loader loader) {
    Ref<Object> asset = Cached(path);
    // A failed load is not remembered, so the next call tries the loader again. The key is the
    // path alone: once cached, an object is returned whatever loader is passed, and the cast in
    // Load settles whether it fits.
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
    // onFinish is called unchecked here and must not be empty; both callers pass a lambda. An
    // empty path finishes with null and reports no progress.
    if (cached || path.empty()) {
        onFinish(cached);
        return;
    }
    // A joining request adds only its callbacks. The loader of the first request decides how the
    // path is loaded.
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
            // Removed before the caller hears of it, so that a callback asking for this path again
            // meets the cache, or starts a new load after a failure, instead of joining one that
            // is ending.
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
    // The request only views the path. The load, held by value in this routine, keeps that string
    // alive across the waits even when Clear has dropped the table's entry.
    LoadRequest request{.path = load->m_Path, .loader = load->m_Loader};
    constexpr float kNearlyLoaded = 0.9F;
    load->m_LoadProgress = 0;
    load->m_IsAbort = false;
    // An undisturbed load reports 0, waits a frame and steps to 1, which ends the loop. The last
    // reported value is then still 0, so 1 is reported below before the finish callbacks run.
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
    const auto loads = std::make_shared<MultiAssetLoader>();
    loads->m_Host = this;
    for (const auto& [path, onLoaded] : loadInfo) {
        loads->m_Paths.push_back(path);
    }
    // Captures the map by value, since the loads can end long after the caller's own map is gone.
    const auto onOneFinish = [loadInfo](const std::string& path, const Ref<Object>& asset) {
        if (const auto found = loadInfo.find(path); found != loadInfo.end() && found->second) {
            found->second(asset);
        }
    };
    MultiAssetLoader::LoadAssetsAsync(loads, onOneFinish, std::move(onAllFinish), std::move(onTotalProgress));
}

Routine ResourceManager::AwaitAll(std::shared_ptr<MultiAssetLoader> loads, Action onAllFinish,
                                  OnProgress onTotalProgress) {
    while (!loads->m_IsAllFinish) {
        co_await NextFrame();
    }
    if (loads->m_TotalProgress < 1) {
        loads->m_TotalProgress = 1;
        if (onTotalProgress) {
            onTotalProgress(1);
        }
    }
    if (onAllFinish) {
        onAllFinish();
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
    // Map nodes stay where they are as others are added, so the pointers given out earlier remain
    // valid. A path without an atlas gets no entry.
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
        // Dropping the table is not enough: each routine owns its load as well and would go on to
        // put its asset into the emptied cache.
        load->Abort();
    }
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
}

} // namespace Game
