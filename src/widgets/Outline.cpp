/*
 * Flattens the scene below a root into a list of entries and sorts those that are enabled from
 * back to front. The list is rebuilt when the hierarchy version changes, but depth, alpha and clip
 * are worked out on each call, since they can change without it. An entry lies after the one it
 * inherits from, so one pass in list order is enough. The result points into storage that the next
 * call reuses.
 */
#include "widgets/Outline.h"

#include <algorithm>

#include "widgets/Button.h"
#include "widgets/Geometry.h"
#include "widgets/input/HitBox.h"

namespace widgets {

using namespace engine;

std::span<const Outline::Entry* const> Outline::BackToFront(const SceneObject& root) {
    if (m_HierarchyVersion != HierarchyVersion()) {
        Rebuild(root);
    }
    m_Sorted.clear();
    for (Entry& entry : m_Entries) {
        // Disabled entries are brought up to date too, because those below read from them.
        Inherit(entry);
        if ((entry.widget != nullptr && entry.widget->IsEnabled()) ||
            (entry.hitBox != nullptr && entry.hitBox->IsEnabled())) {
            m_Sorted.push_back(&entry);
        }
    }
    // Entries lie in the order of the hierarchy, so their addresses break ties.
    std::ranges::sort(m_Sorted, {}, [this](const Entry* entry) {
        // The panel's place in the list keeps the widgets of two panels of equal depth from
        // mixing. Entries outside a panel get -1 and come first among equals.
        const std::ptrdiff_t sheet = entry->sheet != nullptr ? entry->sheet - m_Entries.data() : -1;
        return std::tuple(entry->panelDepth, sheet, entry->depth, entry);
    });
    return m_Sorted;
}

void Outline::Rebuild(const SceneObject& root) {
    m_HierarchyVersion = HierarchyVersion();
    m_Entries.clear();
    m_Above.clear();
    AddBranch(root, kNone, nullptr);
    // Indices become pointers just after the list has stopped growing, as adding an entry may move
    // the others in memory.
    for (std::size_t index = 0; index < m_Entries.size(); ++index) {
        m_Entries[index].above = m_Above[index] == kNone ? nullptr : &m_Entries[m_Above[index]];
    }
}

void Outline::AddBranch(const SceneObject& object, std::size_t above, const Button* button) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (const auto own = object.FindComponent<Button>()) {
        button = own.Get();
    }
    const auto add = [&](Entry entry) {
        entry.button = button;
        m_Entries.push_back(entry);
        m_Above.push_back(above);
        // Entries form a chain within an object too: panel, then widgets, then hit box, with the
        // children below the last. A hit box thus takes the depth of the widget beside it.
        above = m_Entries.size() - 1;
    };
    if (const auto panel = object.FindComponent<Panel>()) {
        add({.panel = panel.Get()});
    }
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget != nullptr && widget->IsAlive()) {
            add({.widget = widget});
        }
    }
    if (const auto hitBox = object.FindComponent<HitBox>()) {
        add({.hitBox = hitBox.Get()});
    }
    for (const auto& child : object.Children()) {
        AddBranch(*child, above, button);
    }
}

void Outline::Inherit(Entry& entry) {
    const Entry top;
    const Entry& above = entry.above != nullptr ? *entry.above : top;
    // The entry still holds the results of the last call, so inherited values are written anew;
    // otherwise alpha would be multiplied again at each call.
    entry.sheet = above.sheet;
    entry.panelDepth = above.panelDepth;
    entry.depth = above.depth;
    entry.alpha = above.alpha;
    entry.clip = above.clip;
    if (entry.panel != nullptr) {
        ApplyPanel(entry);
    } else if (entry.widget != nullptr) {
        entry.depth = entry.widget->m_Depth.value_or(entry.depth);
        entry.alpha *= entry.widget->Alpha();
    }
}

void Outline::ApplyPanel(Entry& entry) {
    const Panel& panel = *entry.panel;
    entry.sheet = &entry;
    entry.panelDepth = panel.m_Depth.value_or(entry.panelDepth);
    // Widget depths count from 0 within their own panel, and the panels are ordered by panelDepth
    // first.
    entry.depth = 0;
    entry.alpha *= panel.Alpha();
    if (panel.Clips()) {
        const Rect area = ToWorld(panel.ClipRegion(), *panel.transform());
        // A nested panel can narrow the clip area but not widen it, while its softness replaces
        // the outer one.
        entry.clip = Clip{entry.clip ? Intersection(entry.clip->area, area) : area,
                          panel.ClipSoftness() * Vec2(panel.transform()->Scale())};
    }
}

} // namespace widgets
