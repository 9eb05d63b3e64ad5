#pragma once

#include "framework/Prelude.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace Game {

/// One level's button: a numbered ball with its stars, or with a padlock.
class LevelItem final : public EngineComponent {
public:
    int levelId = 0;
    bool isLock = false;
    Handler<LevelItem&> onClickItem;

    /// `itemIndex` is the place on the page, from 1.
    static std::string_view GetBgBallSpriteName(int itemIndex);
    void Set(int itemIndex, int levelNumber, int starsCount, bool locked);
    void ShakeLock();

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void OnClick(const Ref<SceneObject>& /*clicked*/) { onClickItem(*this); }

    Ref<Label> m_LB_LevelTitle;
    Ref<Sprite> m_SP_BgBall;
    Ref<SceneObject> m_MaskLock;
    Ref<SceneObject> m_LevelLock;
    Ref<SceneObject> m_StarRoot;
    std::vector<Ref<SceneObject>> m_StarList;
};

} // namespace Game
