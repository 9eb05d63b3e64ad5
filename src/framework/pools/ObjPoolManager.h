#pragma once

#include "framework/Singleton.h"
#include "framework/pools/ObjectPool.h"

namespace Game {

/// The scene's pools of plain objects, one for each template name. They go with the scene.
class ObjPoolManager final : public ComponentSingleton<ObjPoolManager> {
public:
    /// Does nothing if the template has a pool already.
    void PreInitPool(std::string_view templatePath, int initCount);
    void PreInitPool(const Ref<SceneObject>& objectTemplate, int initCount);

    /// An active copy; null for a missing template.
    Ref<SceneObject> TakeOut(std::string_view templatePath);
    Ref<SceneObject> TakeOut(const Ref<SceneObject>& objectTemplate);

    /// The pool is found by `objName`, or else by the copy's own name.
    bool PutBack(const Ref<SceneObject>& clone, std::string_view objName = {});

    void Clear();

private:
    void OnInit() override;
    ObjectPool<>* GetPool(std::string_view objectName);
    ObjectPool<>& CreateNewPool(const Ref<SceneObject>& objectTemplate);
    static Ref<SceneObject> LoadTemplate(std::string_view templatePath);

    Ref<SceneObject> m_PoolsHolder;
    std::map<std::string, ObjectPool<>, std::less<>> m_PoolDic;
};

} // namespace Game
