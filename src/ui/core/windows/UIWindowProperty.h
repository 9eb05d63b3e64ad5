#pragma once

#include <array>
#include <string_view>

namespace Game {

/// A layer of windows. The value is the depth at which its panels start.
enum class UIWindowType {
    Bottom = 2,
    Fixed = 10,
    Normal = 100,
    Normal2 = 200,
    Popup = 300,
    Popup2 = 400,
    Top = 600,
    Top2 = 800,
};

/// What covers the screen behind a window.
enum class UIWindowBgMaskMode {
    None = 0,
    Normal = 1, ///< Invisible, but it swallows clicks.
    Black = 2,
};

/// What a window declares of itself.
struct UIWindowProperty {
    static constexpr float kDefaultMaskAlpha = 0.6F;

    UIWindowType windowType = UIWindowType::Normal;
    UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
    float bgMaskAlpha = kDefaultMaskAlpha;
    bool dontDestroy = false; ///< The window survives a change of scene.
};

struct UIResourceDefine {
    static constexpr std::string_view uiRootPrefabPath = "UI/Prefabs/_Generic/UI Root";
    static constexpr std::string_view bgMaskAtlasPath = "UI/Arts/Atlas/mask";
    static constexpr std::string_view bgMaskSpriteName = "黑罩";
    static constexpr bool usePathAttribute = true;
    static constexpr std::array<std::string_view, 0> excludeTagsForUIRoot{};
};

} // namespace Game
