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

} // namespace

struct ResourceManager::AssetLoadInfo {
    void AddCallback(OnLoaded onFinish, OnProgress onProgress) {
        m_OnFinish.push_back(std::move(onFinish));
        if (onProgress) {
            m_OnProgress.push_back(std::move(onProgress));
        }
    }

    void Report(float progress) const {
        for (const OnProgress& onProgress : std::vector(m_OnProgress)) {
            onProgress(progress);
        }
    }

    std::string m_Path;
    Loader m_Loader = nullptr;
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
    std::shared_ptr<AssetLoadInfo>& load = m_LoadingAssetDic[std::string(path)];
    const bool isFirstRequest = load == nullptr;
    if (isFirstRequest) {
        load = std::make_shared<AssetLoadInfo>(AssetLoadInfo{std::string(path), loader});
    }
    load->AddCallback(std::move(onFinish), std::move(onProgress));
    if (isFirstRequest) {
        StartRoutine(RunLoad(load));
    }
}

Routine ResourceManager::RunLoad(std::shared_ptr<AssetLoadInfo> load) {
    load->Report(0);
    co_await NextFrame();
    m_LoadingAssetDic.erase(load->m_Path);
    const Ref<Object> asset = LoadWith(load->m_Path, load->m_Loader);
    load->Report(1);
    for (const OnLoaded& onFinish : load->m_OnFinish) {
        onFinish(asset);
    }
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

const Atlas* ResourceManager::GetUIAtlas(std::string_view atlasName) {
    return atlasName.empty()
               ? nullptr
               : Atlas::Load(fmt::format("{}/{}", ResourceDefine::UIAtlasFolderPath, atlasName));
}

void ResourceManager::Clear() {
    StopAllRoutines();
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
}

} // namespace Game
