/*
 * Arranges the active children in columns once per frame, after the updates, so that icons shown,
 * hidden or destroyed need no call to the grid.
 */
#include "scenes/lobby/machine_grid.h"

#include <algorithm>

#include "platform/engine/objects/object.h"

namespace Quimbel {

void MachineGrid::LateUpdate() {
    Object& grid = GetObject();
    int shown = 0;
    for (const auto& child : grid.Children()) shown += child->ActiveSelf() && !child->IsDestroyed();
    // Rounds up: five icons in two rows give (5 + 1) / 2 = 3 columns, and 28 + 3 * 236 = 736 is
    // the width needed.
    const int columns = (shown + Rows - 1) / std::max(1, Rows);
    const float needed = Padding * 2 + columns * Cell.x;
    const float view = grid.Parent() ? grid.Parent()->Size.x : needed;
    grid.Size = {std::max(needed, view), Rows * Cell.y};
    const float left = (grid.Size.x - needed) / 2 + Padding;
    int index = 0;
    for (const auto& child : grid.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const int column = index / Rows, row = index % Rows;
        child->Anchor = {0, 0.5f};
        // Rows are centred on the middle line: two rows lie at -118 and 118.
        child->Position = {left + (column + 0.5f) * Cell.x, (row - (Rows - 1) / 2.0f) * Cell.y};
        ++index;
    }
}

}  // namespace Quimbel
