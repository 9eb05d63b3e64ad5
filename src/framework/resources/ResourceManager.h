#pragma once

#include "framework/Singleton.h"

namespace engine {
class Atlas;
} // namespace engine

namespace Game {

namespace ResourceDefine {
inline constexpr std::string_view UIAtlasFolderPath = "UI/Atlas";
} // namespace ResourceDefine

/// A sprite atlas as a resource, so that the cache can hold it. The atlas itself lasts for the run.
struct AtlasAsset : Object {
    static Ref<AtlasAsset> Load(std::string_view path);

    const Atlas* atlas = nullptr;
};

/// Loads templates, clips and other resources by path and remembers them until the next scene.
/// A resource class is one with a static `Ref<T> Load(path)`.
class ResourceManager final : public ComponentSingleton<ResourceManager> {
public:
    using OnLoaded = std::function<void(const Ref<Object>&)>;
    using OnProgress = std::function<void(float)>;

    /// Null if there is nothing at the path, or something of another class.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return LoadWith(path, &LoadAs<T>).template As<T>();
    }

    /// Calls back at once if the path is known, else in a later frame. Requests for one path share a load.
    template <class T>
    void LoadAsync(std::string_view path, std::function<void(const Ref<T>&)> onFinish,
                   OnProgress onProgress = nullptr) {
        const OnLoaded finish = [onFinish = std::move(onFinish)](const Ref<Object>& asset) {
            if (onFinish) {
                onFinish(asset.As<T>());
            }
        };
        LoadAsyncWith(path, &LoadAs<T>, finish, std::move(onProgress));
    }

    /// Loads resources of any class; the total progress is the mean of theirs. Nothing for an empty map.
    void LoadMultiAsync(const std::map<std::string, OnLoaded>& loadInfo, Action onAllFinish,
                        OnProgress onTotalProgress = nullptr);

    /// The atlas at "UI/Atlas/" + its name, through the cache; null for an empty name.
    const Atlas* GetUIAtlas(std::string_view atlasName);

    /// Forgets everything. The loads under way never call back.
    void Clear();

private:
    using Loader = Ref<Object> (*)(std::string_view path);

    struct AssetLoadInfo;
    struct MultiAssetLoader;

    template <class T>
    static Ref<Object> LoadAs(std::string_view path) {
        return T::Load(path);
    }

    void OnInit() override { sceneObject()->KeepAcrossScenes(); }
    Ref<Object> Cached(std::string_view path) const;
    Ref<Object> LoadWith(std::string_view path, Loader loader);
    void LoadAsyncWith(std::string_view path, Loader loader, OnLoaded onFinish, OnProgress onProgress);
    Routine RunLoad(std::shared_ptr<AssetLoadInfo> load);
    static Routine AwaitAll(std::shared_ptr<MultiAssetLoader> loads, Action onAllFinish,
                            OnProgress onTotalProgress);

    std::map<std::string, Ref<Object>, std::less<>> m_AssetsDic;
    std::map<std::string, std::shared_ptr<AssetLoadInfo>, std::less<>> m_LoadingAssetDic;
};

} // namespace Game
