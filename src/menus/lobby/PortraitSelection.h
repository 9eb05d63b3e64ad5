#pragma once

#include <span>

#include "framework/Prelude.h"
#include "widgets/Grid.h"
#include "widgets/Sprite.h"

namespace Game {

/// The grid of portraits that unfolds under the player's own. Its object is inactive while it is closed.
class PortraitSelection final : public EngineComponent {
public:
    bool IsShow() const { return m_IsShow; }
    void Show();
    void Hide();

    void OnCreated() override;

private:
    struct PortraitInfo {
        Ref<SceneObject> go;
        Ref<Sprite> portraitBg;
        Ref<Sprite> portrait;
        std::string portraitID;
    };

    void InitItems();
    void RemoveAllItems();
    void CreateItems(std::span<const std::string_view> ids);
    void RepositionItems() { m_Grid->Reposition(); }
    void ReCalculateBgSize();
    void OnBgMaskClick(const Ref<SceneObject>& /*mask*/) { Hide(); }
    void OnItemClick(const Ref<SceneObject>& cell);

    /// From 0 for closed to 1.
    void SetOpenness(float openness);

    Ref<Widget> m_BgMask;
    Ref<Widget> m_BgItems;
    std::vector<PortraitInfo> m_PortraitList;
    Ref<SceneObject> m_ItemHolder;
    Ref<Grid> m_Grid;
    Ref<SceneObject> m_ItemPF;
    Tween m_Tween;
    bool m_IsShow = false;
};

} // namespace Game
