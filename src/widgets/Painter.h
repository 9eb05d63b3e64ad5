#pragma once

#include "engine/render/Renderer.h"
#include "widgets/Outline.h"

namespace widgets {

/// Turns widgets into draw items. It keeps each widget's triangles until the widget changes, and lets
/// a widget join an earlier draw call when nothing that is drawn in between lies under it.
class Painter {
public:
    void Collect(std::span<const Outline::Entry* const> backToFront, std::vector<engine::DrawItem>& items);

    /// How often a widget's triangles have been made or moved in this run.
    std::int64_t GeometryBuilds() const { return m_GeometryBuilds; }

private:
    struct Batch {
        const engine::Material* material = nullptr;
        std::optional<engine::Clip> clip;
        bool exclusive = false; ///< Holds the place of something else, whose extent is unknown.
    };
    struct Placed {
        engine::Rect bounds;
        std::size_t batch = 0;
    };

    void Add(const Outline::Entry& entry, std::vector<engine::DrawItem>& items);
    void UpdateGeometry(const Outline::Entry& entry);
    static void UpdateMaterial(const Outline::Entry& entry);
    std::size_t Place(const Batch& wanted, const engine::Rect& bounds);
    static void Announce(Widget& widget, const Panel* panel, int renderQueue);

    std::vector<Batch> m_Batches;
    std::vector<Placed> m_Placed;
    std::size_t m_FirstOpenBatch = 0;
    float m_PixelsPerUnit = 1;
    engine::Rect m_Screen;
    std::int64_t m_GeometryBuilds = 0;
};

} // namespace widgets
