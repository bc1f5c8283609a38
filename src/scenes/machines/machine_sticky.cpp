// The sticky-wild machine's own pieces: the marks of the wilds that stay over the reels, and the
// room jackpot's bar under the cabinet.
#include <fmt/format.h>

#include "scenes/kit/kit.h"
#include "scenes/machines/machine_parts.h"
#include "slots/machine/machine_file.h"
#include "slots/machine/sticky_wild_machine_manager.h"
#include "slots/reels/spin_manager.h"

namespace Quimbel::MachineLook {
namespace {

// Takes the first symbol whose role is Wild: its name goes out through the pointer, its emoji is
// the result. Without a wild the star is returned and the caller's name keeps its old value.
std::string WildOf(const MachineDefinition& machine, std::string* name) {
    for (const MachineSymbolEntry& symbol : machine.Symbols) {
        if (symbol.Role != SymbolRole::Wild) continue;
        *name = symbol.Name;
        return symbol.Emoji;
    }
    return "⭐";
}

// The wild's art is sized by the shorter side, so it stays inside the frame in tall and wide cells
// alike: a 150 by 100 mark gets an 80 by 80 symbol.
Object& Mark(Object& window, const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& wild,
             const Palette& palette) {
    Object& mark = kit::Node(window, name, {at, size});
    Svg::PanelLook look;
    look.Fill = {{0, palette.Glow.WithAlpha(0.55f)}, {1, palette.Accent.WithAlpha(0.35f)}};
    look.Frame = {{0, Color::Hex(0xfff2b0)}, {1, Color::Hex(0xffd24a)}};
    look.FrameWidth = 4;
    look.Radius = 12;
    mark.Add<Image>(Sprite::Document(Svg::Panel(size, look)));
    kit::Symbol(mark, "Wild", wild, {{0, 0}, glm::vec2(std::min(size.x, size.y) * 0.8f)});
    kit::Pulse(mark, 0.04f, 0.8f);
    mark.InputEnabled = false;
    return mark;
}

}  // namespace

// Runs once the cabinet has its Window with a Reel column for each reel, because the results of
// both lookups are dereferenced at once.
void StickyWilds(Object& cabinet, StickyWildMachineManager& controller, const MachineDefinition& machine,
                 const Palette& palette) {
    Object& window = *cabinet.Find("Window");
    Object& overlay = kit::Node(cabinet, "Stickers", {{0, 0}, window.Size});
    overlay.InputEnabled = false;
    auto& grid = overlay.Add<StickyWildGridManager>();
    // Also fills the controller's WildName.
    const std::string wild = WildOf(machine, &controller.WildName);
    for (int reel = 0; reel < machine.Reels; ++reel) {
        const Object& column = *window.Find(fmt::format("Reel{}", reel));
        const float row = column.Size.y / static_cast<float>(machine.Rows);
        for (int r = 0; r < machine.Rows; ++r) {
            // Centre of the row, counted from the top with y growing downwards: a column 300 high
            // with 3 rows gives -100, 0 and 100.
            const glm::vec2 at{column.Position.x, -column.Size.y * 0.5f + row * (r + 0.5f)};
            // Marks go in reel by reel, top to bottom, so a mark's place in Grid equals the number
            // in its name: with 3 rows, reel 2, row 1 is 7. Changing the loop order would break
            // that match.
            grid.Grid.emplace_back(Mark(overlay, fmt::format("Mark{}", reel * machine.Rows + r), at,
                                        {column.Size.x - 6, row - 6}, wild, palette));
        }
    }
    // Added after the marks, so as the later sibling it lies over them.
    Object& cover = kit::Shape(overlay, "Cover", Svg::Glow(window.Size.x, palette.Glow.WithAlpha(0.7f)),
                               {{0, 0}, window.Size})
                        .GetObject();
    grid.Cover = cover;
    grid.Clear();
    controller.stickers = grid;

    // On the cabinet's lower edge, so that it goes wherever the cabinet does.
    Object& bar = kit::Node(cabinet, "Jackpot", {{0, cabinet.Size.y * 0.5f + 2}, {330, 50}});
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x3a0a0a), Color::Hex(0x120202));
    look.Frame = {{0, Color::Hex(0xfff2b0)}, {1, Color::Hex(0xa8661a)}};
    look.FrameWidth = 4;
    // Half the bar's height, which makes its ends fully round.
    look.Radius = 25;
    controller.JackpotBar = bar.Add<Image>(Sprite::Document(Svg::Panel({330, 50}, look)));
    TextStyle caption = kit::Heading(18);
    caption.Fill = Color::Hex(0xffd24a);
    kit::Text(bar, "Caption", "JACKPOT", caption, {{-100, 0}, {110, 24}});
    controller.JackpotText = kit::Text(bar, "Amount", "$0", kit::Money(30), {{50, 0}, {200, 36}});
}

}  // namespace Quimbel::MachineLook
