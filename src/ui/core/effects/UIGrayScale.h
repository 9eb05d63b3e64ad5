#pragma once

#include "framework/Prelude.h"
#include "widgets/Widget.h"

namespace Game {

/// Greys the widgets that were on and under its object when it was made, except the labels.
class UIGrayScale final : public EngineComponent {
public:
    /// Adds the component if it is missing. Null for no target.
    static Ref<UIGrayScale> Get(const Ref<SceneObject>& target);

    /// 0 for the normal colours, 1 for grey.
    void SetGrayScale(float grayScale);

    void OnCreated() override { Init(); }

private:
    struct TargetInfo {
        Ref<Widget> widget;
        MaterialPtr originalMaterial;
    };

    void Init();

    MaterialPtr m_GrayMaterial;
    std::vector<TargetInfo> m_TargetList;
    bool m_IsInit = false;
};

} // namespace Game
