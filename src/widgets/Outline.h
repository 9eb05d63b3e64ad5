#pragma once

#include <span>
#include <vector>

#include "widgets/Panel.h"
#include "widgets/Widget.h"

namespace widgets {

/// Anything fainter is neither drawn nor touched.
inline constexpr float kFaintestAlpha = 0.002F;

class Button;
class HitBox;

/// The active panels, widgets and hit boxes under a root, each with what it inherits from above.
class Outline {
public:
    struct Entry {
        // Exactly one of these three is set.
        Panel* panel = nullptr;
        Widget* widget = nullptr;
        HitBox* hitBox = nullptr;

        const Entry* above = nullptr;
        const Button* button = nullptr; ///< The button that it is part of.
        const Entry* sheet = nullptr;   ///< The entry of its panel.
        int panelDepth = 0;
        int depth = 0;
        float alpha = 1;
        std::optional<engine::Clip> clip;
    };

    /// The enabled widgets and hit boxes from the back to the front. Good until the hierarchy changes.
    std::span<const Entry* const> BackToFront(const engine::SceneObject& root);

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    void Rebuild(const engine::SceneObject& root);
    void AddBranch(const engine::SceneObject& object, std::size_t above, const Button* button);
    static void Inherit(Entry& entry);
    static void ApplyPanel(Entry& entry);

    std::vector<Entry> m_Entries;
    std::vector<std::size_t> m_Above;
    std::vector<const Entry*> m_Sorted;
    std::optional<std::uint32_t> m_HierarchyVersion;
};

} // namespace widgets
