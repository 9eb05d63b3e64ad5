/*
 * Turns sorted entries into draw items: it brings a widget's triangles up to date, sets up its
 * material and finds a batch for it, whose index becomes the render queue. Triangles and materials
 * are kept in the widget itself and the items point to them, so the widgets must outlive the
 * items. Batches are begun anew with each Collect. The entries must come from back to front,
 * because a widget is tested just against those placed before it.
 */
#include "widgets/Painter.h"

#include <utility>

#include "widgets/Button.h"
#include "widgets/Geometry.h"
#include "widgets/UIRoot.h"

namespace widgets {

using namespace engine;

namespace {

Rect BoundsOf(const Mesh& mesh) {
    // An empty mesh gets a rectangle of no size, which Add then treats as not visible.
    Vec2 min = mesh.vertices.empty() ? Vec3(0) : mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

} // namespace

void Painter::Collect(std::span<const Outline::Entry* const> backToFront, std::vector<DrawItem>& items) {
    m_Batches.clear();
    m_Placed.clear();
    m_FirstOpenBatch = 0;
    m_PixelsPerUnit = UIRoot::PixelsPerUnit();
    m_Screen = UIRoot::ScreenRect();
    for (const Outline::Entry* entry : backToFront) {
        if (entry->widget != nullptr && entry->alpha > kFaintestAlpha) {
            Add(*entry, items);
        }
    }
}

void Painter::Add(const Outline::Entry& entry, std::vector<DrawItem>& items) {
    Widget& widget = *entry.widget;
    Widget::Drawn& drawn = widget.m_Drawn;
    UpdateGeometry(entry);
    const bool exclusive = widget.onRenderQueueChanged.HasHandlers();
    const Rect shown = Intersection(drawn.bounds, entry.clip ? entry.clip->area : m_Screen);
    // A widget with render queue handlers goes on even when nothing of it shows, since its
    // handlers still need a queue number; it just adds no item below.
    if (!exclusive && shown.width * shown.height <= 0) {
        return;
    }
    UpdateMaterial(entry);
    const std::size_t batch = Place({&drawn.material, entry.clip, exclusive}, shown);
    drawn.material.renderQueue = Material::kDefaultQueue + static_cast<int>(batch);

    const Panel* panel = entry.sheet != nullptr ? entry.sheet->panel : nullptr;
    // Has to come before the item is made, because it fills in the sorting order and layer that
    // are read there.
    Announce(widget, panel, drawn.material.renderQueue);
    if (shown.width * shown.height > 0) {
        items.push_back({&drawn.world, &drawn.material, entry.clip, SortingLayerRank(drawn.sortingLayer),
                         *drawn.sortingOrder});
    }
}

void Painter::UpdateGeometry(const Outline::Entry& entry) {
    Widget& widget = *entry.widget;
    Widget::Drawn& drawn = widget.m_Drawn;
    Mat4 matrix = widget.transform()->LocalToWorld();
    // The second column is the widget's y axis in the world, so its length is the vertical scale:
    // 0.5 at 2 pixels a unit gives 1 pixel.
    widget.PrepareToDraw(glm::length(Vec3(matrix[1])) * m_PixelsPerUnit, m_PixelsPerUnit);

    Color tint = kWhite.WithAlpha(entry.alpha);
    if (widget.SnapsToPixels()) {
        // At 2 pixels a unit, 10.3 units from the screen's edge are 20.6 pixels, which round to 21
        // and give 10.5. The button's look is applied afterwards, so sinking is not forced into
        // whole pixels.
        const Vec2 pixel = glm::round((Vec2(matrix[3]) - m_Screen.Min()) * m_PixelsPerUnit);
        matrix[3] = Vec4(m_Screen.Min() + pixel / m_PixelsPerUnit, matrix[3].z, 1);
    }
    if (entry.button != nullptr) {
        entry.button->ApplyLook(matrix, tint);
    }

    // Read after PrepareToDraw, which may ask for a refill itself, as a label does when its scale
    // changes.
    const bool refill = std::exchange(widget.m_NeedsFill, false);
    if (refill) {
        drawn.local.Clear();
        widget.Fill(drawn.local);
    }
    // A widget that just moves or fades keeps its local triangles and has them transformed again,
    // without a new Fill.
    if (refill || matrix != drawn.matrix || tint != drawn.tint) {
        drawn.matrix = matrix;
        drawn.tint = tint;
        drawn.world.Clear();
        drawn.world.Append(drawn.local, matrix, tint);
        drawn.bounds = BoundsOf(drawn.world);
        ++m_GeometryBuilds;
    }
}

void Painter::UpdateMaterial(const Outline::Entry& entry) {
    static const Material kPlain;
    Widget& widget = *entry.widget;
    Material& material = widget.m_Drawn.material;
    const MaterialPtr custom = widget.CustomMaterial();
    // Copied afresh each time, so that an opaque blend set below does not linger once the widget
    // fades or is clipped.
    material = custom ? *custom : kPlain;
    material.texture = widget.MainTexture();
    if (widget.IsOpaque() && entry.alpha >= 1 && !entry.clip) {
        material.blend = Blend::Opaque;
    }
    widget.onRender(material);
}

// Finds the earliest batch that a widget can join. Say an icon is in batch 0 and a label over it
// in batch 1: a like icon apart from both goes back to 0, but one that lies over the label starts
// at 1, does not match and opens batch 2.
std::size_t Painter::Place(const Batch& wanted, const Rect& bounds) {
    // The widget must not be drawn before anything that it lies on.
    std::size_t batch = wanted.exclusive ? m_Batches.size() : m_FirstOpenBatch;
    for (const Placed& placed : m_Placed) {
        if (placed.batch > batch && Overlap(placed.bounds, bounds)) {
            batch = placed.batch;
        }
    }
    // The search goes forwards alone, as a later batch is still drawn after what the widget lies
    // on. The clip must match as well as the material.
    while (batch < m_Batches.size() && !(m_Batches[batch].material->BatchesWith(*wanted.material) &&
                                         m_Batches[batch].clip == wanted.clip)) {
        ++batch;
    }
    if (batch == m_Batches.size()) {
        m_Batches.push_back(wanted);
    }
    if (wanted.exclusive) {
        // Closes the batches so far. What an exclusive batch stands for has no known extent, so no
        // overlap test could tell whether a later widget may go before it.
        m_FirstOpenBatch = m_Batches.size();
    }
    m_Placed.push_back({bounds, batch});
    return batch;
}

void Painter::Announce(Widget& widget, const Panel* panel, int renderQueue) {
    Widget::Drawn& drawn = widget.m_Drawn;
    const int sortingOrder = panel != nullptr ? panel->sortingOrder : 0;
    const std::string_view sortingLayer =
        panel != nullptr ? std::string_view(panel->sortingLayerName) : "Default";
    // The new value is stored before the handlers run, and they are called just when it differs
    // from the last one.
    if (std::exchange(drawn.renderQueue, renderQueue) != renderQueue) {
        widget.onRenderQueueChanged(renderQueue);
    }
    if (std::exchange(drawn.sortingOrder, sortingOrder) != sortingOrder) {
        widget.onSortingOrderChanged(sortingOrder);
    }
    if (drawn.sortingLayer != sortingLayer) {
        drawn.sortingLayer = sortingLayer;
        widget.onSortingLayerChanged(drawn.sortingLayer);
    }
}

} // namespace widgets
