#pragma once

#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/graphics.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/objects/component.h"
#include "records/game/models/spin_models.h"

namespace Quimbel {

class LineManager;

// Draws the lines that the win presentation shows as glowing strokes through their symbols' cells.
class WinLinePainter final : public Component {
public:
    Ref<Image> Canvas;
    glm::vec2 CellSize{140, 120};
    glm::vec2 GridOrigin{0, 0};  // the top-left corner of the first cell, in the canvas
    Color Stroke = Color::Hex(0xff4f8b);
    int Rows = 3;

    void Watch(LineManager& lines);

private:
    void Paint(const std::vector<GameServer::Models::SpinLineResultModel>& shown);
};

}  // namespace Quimbel
