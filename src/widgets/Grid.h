#pragma once

#include "engine/core/EngineComponent.h"
#include "widgets/Pivot.h"

namespace widgets {

/// Lays its active children out in rows, left to right and top to bottom.
class Grid : public engine::EngineComponent {
public:
    engine::Vec2 cellSize{100};
    int columns = 0; ///< 0 for a single row.

    /// The point of the block of cell centres that lies at the origin; by default the first cell does.
    engine::Vec2 pivot = Pivot::kTopLeft;

    /// The grid does this by itself only once, on its first frame, and only if nobody has before.
    void Reposition();

    void Describe(engine::Fields& fields) override;
    void OnFirstFrame() override;

private:
    bool m_Positioned = false;
};

} // namespace widgets
