/*
 * Turns the win lines on show into a single SVG picture on the canvas image. Each event from the
 * line manager rebuilds that picture whole, so strokes from an earlier set never pile up, and a
 * set with nothing to draw hides the canvas.
 */
#include "scenes/machines/win_line_painter.h"

#include <fmt/format.h>

#include "platform/engine/objects/object.h"
#include "slots/lines/line_manager.h"

namespace Quimbel {

void WinLinePainter::Watch(LineManager& lines) {
    lines.LinesShown.Add(*this, [this](const auto& shown) { Paint(shown); });
}

void WinLinePainter::Paint(const std::vector<GameServer::Models::SpinLineResultModel>& shown) {
    if (!Canvas) return;
    const glm::vec2 size = Canvas->GetObject().Size;
    std::string paths;
    for (const auto& line : shown) {
        // A stroke needs two points, so a shorter line adds nothing.
        if (line.SymbolIndexes.size() < 2) continue;
        std::string points;
        for (std::int32_t p : line.SymbolIndexes) {
            // Positions count down each reel in turn. With 3 rows, position 7 is reel 2, row 1,
            // whose centre at the default cell size and origin is (350, 180). Rows must not be
            // zero.
            const std::int32_t reel = p / Rows, row = p % Rows;
            const glm::vec2 at = GridOrigin + CellSize * glm::vec2(static_cast<float>(reel) + 0.5f,
                                                                   static_cast<float>(row) + 0.5f);
            points += fmt::format("{:.1f},{:.1f} ", at.x, at.y);
        }
        // Later shapes cover earlier ones, so the wide faint stroke must come first and the thin
        // white core last.
        paths += fmt::format(
            R"(<polyline points="{0}" fill="none" stroke="{1}" stroke-opacity="0.35" stroke-width="22" stroke-linejoin="round" stroke-linecap="round"/>)"
            R"(<polyline points="{0}" fill="none" stroke="{1}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>)"
            R"(<polyline points="{0}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>)",
            points, Stroke.Css());
    }
    Canvas->GetObject().SetActive(!paths.empty());
    if (paths.empty()) return;
    Canvas->Picture = Sprite::Document(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="0 0 {0:.0f} {1:.0f}">{2}</svg>)",
        size.x, size.y, paths));
}

}  // namespace Quimbel
