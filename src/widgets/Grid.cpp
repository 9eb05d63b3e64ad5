/*
 * Gives active children a column and a row by their place in the child list, and moves them so
 * that the pivot of the block lies on the origin. Inactive children leave no gap.
 */
#include "widgets/Grid.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace widgets {

using namespace engine;

ENGINE_COMPONENT(Grid);

void Grid::Reposition() {
    m_Positioned = true;
    std::vector<Ref<SceneObject>> cells = sceneObject()->ChildList();
    std::erase_if(cells, [](const Ref<SceneObject>& cell) { return !cell || !cell->IsActive(); });
    const int count = static_cast<int>(cells.size());
    // Without cells this is still 1, so the division below is sound.
    const int perRow = std::max(1, columns > 0 ? std::min(columns, count) : count);
    const Vec2 last(perRow - 1, (count - 1) / perRow);
    // Rows count downwards but the pivot's y upwards, hence 1 - y. Five cells in 3 columns have
    // their last column and row at (2, 1), so a centred pivot gives (1, 0.5).
    const Vec2 origin = last * Vec2(pivot.x, 1 - pivot.y);
    for (int index = 0; index < count; ++index) {
        const Vec2 place = (Vec2(index % perRow, index / perRow) - origin) * cellSize;
        cells[index]->SetLocalPosition({place.x, -place.y, cells[index]->LocalPosition().z});
    }
}

void Grid::Describe(Fields& fields) {
    fields("cell", cellSize);
    fields("columns", columns);
    fields.Custom("pivot", pivot, Pivot::Parse);
}

void Grid::OnFirstFrame() {
    if (!m_Positioned) {
        Reposition();
    }
}

} // namespace widgets
