// The cabinet of the machine scene: a framed window of reels with bulbs round it and the win lines
// drawn over the symbols.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/anim/animator.h"
#include "platform/engine/inject/injector.h"
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_parts.h"
#include "scenes/machines/win_line_painter.h"
#include "slots/lights/led_light_manager.h"
#include "slots/lines/line_manager.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/machine/machine_file.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"
#include "slots/reels/spin_manager.h"

namespace Quimbel::MachineLook {
namespace {

// The player's picture sits this far in from the cabinet's left edge, and reaches this far in.
constexpr float SeatInset = 78, SeatReach = SeatInset + 42 + 8;

// The measures shared by the reels, the window and the win lines. The gap lies between reels
// alone; rows touch one another, so the window's height is a plain multiple of the cell's.
struct Grid {
    int Reels, Rows;
    glm::vec2 Cell;
    float Gap;
    glm::vec2 Window() const { return {Reels * Cell.x + (Reels - 1) * Gap, Rows * Cell.y}; }
};

// Fits the cells into at most 760 by 372 units, with a cell no larger than 150 by 124. Five reels
// of three rows get cells of (760 - 32) / 5 = 145.6 by 124 and fill that room exactly; three reels
// stop at 150 wide, for a window of 466. The machine needs at least one reel and one row, as both
// are divisors.
Grid GridOf(const MachineDefinition& machine) {
    Grid grid{machine.Reels, machine.Rows, {}, 8};
    const float width =
        std::min(150.0f, (760.0f - (grid.Reels - 1) * grid.Gap) / static_cast<float>(grid.Reels));
    const float height = std::min(124.0f, 372.0f / static_cast<float>(grid.Rows));
    grid.Cell = {width, height};
    return grid;
}

// The glow colour fades to nothing at the circle's rim, so the light has no hard edge. The url(#g)
// attribute is in single quotes because a closing bracket followed by a double quote would end the
// raw string; the other drawings here keep to the same rule.
std::string Bulb(Color glow) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40"><defs>)"
        R"(<radialGradient id="g"><stop offset="0" stop-color="#ffffff"/><stop offset="0.3" stop-color="#fff6c8"/>)"
        R"(<stop offset="0.55" stop-color="{0}" stop-opacity="0.95"/><stop offset="1" stop-color="{0}" stop-opacity="0"/>)"
        R"(</radialGradient></defs><circle cx="20" cy="20" r="20" fill='url(#g)'/></svg>)",
        glow.Css());
}

std::string Socket() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
           R"(<circle cx="10" cy="10" r="8" fill="#5a3208" stroke="#ffe9a0" stroke-width="2"/>)"
           R"(<circle cx="10" cy="10" r="4" fill="#fff2c0"/></svg>)";
}

// The stroke runs from radius 34.5 to 41.5. It thus stays inside the 84-unit view and covers the
// outer 1.5 units of the 72-unit player's picture beneath it.
std::string Ring() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="84" height="84" viewBox="0 0 84 84"><defs>)"
           R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff2b0"/>)"
           R"(<stop offset="0.5" stop-color="#ffd24a"/><stop offset="1" stop-color="#a8661a"/></linearGradient>)"
           R"(</defs><circle cx="42" cy="42" r="38" fill="none" stroke='url(#g)' stroke-width="7"/></svg>)";
}

// Despite their names, the colour called bottom shades both ends and the one called top fills the
// middle, from 18% to 82% of the height, which makes the strip look like a rounded drum.
std::string ReelStrip(glm::vec2 size, Color top, Color bottom) {
    Svg::PanelLook look;
    look.Fill = {{0, bottom}, {0.18f, top}, {0.82f, top}, {1, bottom}};
    look.Radius = 10;
    look.Gloss = 0;
    look.Rim = Color::Hex(0x000000, 0.25f);
    return Svg::Panel(size, look);
}

// Strong at the sides and nearly clear in the middle, so the symbols can still be read through the
// glow.
std::string ColumnGlow(glm::vec2 size, Color glow) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="0 0 {0:.0f} {1:.0f}"><defs>)"
        R"(<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{2}" stop-opacity="0.9"/>)"
        R"(<stop offset="0.5" stop-color="{2}" stop-opacity="0.1"/><stop offset="1" stop-color="{2}" stop-opacity="0.9"/>)"
        R"(</linearGradient></defs><rect width="{0:.0f}" height="{1:.0f}" rx="10" fill='url(#g)'/></svg>)",
        size.x, size.y, glow.Css());
}

// Bulbs evenly round a rectangle, clockwise from the top-left corner.
std::vector<glm::vec2> BulbPlaces(glm::vec2 size, float spacing) {
    std::vector<glm::vec2> places;
    const glm::vec2 half = size * 0.5f;
    // At least two steps a side, and the count is rounded down, so the real distance is the given
    // spacing or a little more unless the side is very short. A ring of 812 by 424 at spacing 44
    // gets 18 across and 9 down, 54 bulbs in all, about 45 and 47 units apart.
    const int across = std::max(2, static_cast<int>(size.x / spacing));
    const int down = std::max(2, static_cast<int>(size.y / spacing));
    // Each run starts on its own corner and stops one step short of the next, so no corner gets
    // two bulbs.
    for (int i = 0; i < across; ++i) places.push_back({-half.x + size.x * i / across, -half.y});
    for (int i = 0; i < down; ++i) places.push_back({half.x, -half.y + size.y * i / down});
    for (int i = 0; i < across; ++i) places.push_back({half.x - size.x * i / across, half.y});
    for (int i = 0; i < down; ++i) places.push_back({-half.x, half.y - size.y * i / down});
    return places;
}

// Builds one symbol cell with its parts back to front: the win glow, the symbol art and a picture.
// The glow and the picture start hidden. The cell is created at the column's centre, and its row
// is not set here.
reelSymbols& Cell(Object& column, int index, const Grid& grid, const Palette& palette) {
    Object& node = kit::Node(column, fmt::format("Cell{}", index), {{0, 0}, grid.Cell});
    auto& cell = node.Add<reelSymbols>();
    Object& glow = kit::Shape(node, "Glow", Svg::Glow(grid.Cell.y * 1.1f, palette.Glow.WithAlpha(0.85f)),
                              {{0, 0}, glm::vec2(grid.Cell.y * 1.1f)})
                       .GetObject();
    glow.SetActive(false);
    glow.PrepareHidden = true;
    cell.WinGlow = glow;
    // The shorter side decides, so the art fits both ways: a cell of 145.6 by 124 gives 124 *
    // 0.86, about 107 units.
    const float art = std::min(grid.Cell.x, grid.Cell.y) * 0.86f;
    cell.Art = kit::Symbol(node, "Art", "", {{0, 0}, {art, art}});
    Image& picture = kit::Shape(node, "Picture", "", {{0, 0}, glm::vec2(art)});
    picture.GetObject().SetActive(false);
    cell.baseSprite = picture;
    return cell;
}

reelManager& Reel(Object& window, int index, const MachineDefinition& machine, const Grid& grid,
                  const Palette& palette) {
    const glm::vec2 size{grid.Cell.x, grid.Window().y};
    // Centres the row of reels on the window. With five reels 145.6 wide and a gap of 8, the first
    // sits at -307.2 and the third at 0.
    const float x = -grid.Window().x * 0.5f + grid.Cell.x * 0.5f + index * (grid.Cell.x + grid.Gap);
    Object& column = kit::Node(window, fmt::format("Reel{}", index), {{x, 0}, size});
    column.Add<Image>(Sprite::Document(ReelStrip(size, palette.ReelTop, palette.ReelBottom)));
    auto& reel = column.Add<reelManager>();
    // The centre of a cell lying just above the window. The end marker is Rows + 2 cells further
    // down, the length of the whole column of cells, so a cell there is exactly one loop past the
    // start. With three rows of 124 the markers are at -248 and 372.
    const float top = -size.y * 0.5f - grid.Cell.y * 0.5f;
    reel.startMarker = {0, top};
    reel.endMarker = {0, top + grid.Cell.y * static_cast<float>(grid.Rows + 2)};
    reel.bounce_time = 0.45f;
    reel.baseSpinTime = 1.6f;
    reel.pull_up_time = 0.5f;
    // Turns the strip's names into indices into machine.Symbols, keeping their order. A name that
    // matches no symbol adds nothing, and one that two symbols share adds both indices.
    for (const std::string& name : machine.Strips[index]) {
        for (std::size_t s = 0; s < machine.Symbols.size(); ++s)
            if (machine.Symbols[s].Name == name) reel.strip.push_back(static_cast<std::int32_t>(s));
    }
    // Two cells more than the rows in view, so that symbols can slide in and out at the window's
    // edges while the reel turns.
    for (int c = 0; c < grid.Rows + 2; ++c) reel.symbols.emplace_back(Cell(column, c, grid, palette));
    // Needs the strip and the cells, so it has to follow both loops.
    FirstSymbols(reel);
    Object& glow =
        kit::Shape(column, "Anticipation", ColumnGlow(size, palette.Glow), {{0, 0}, size}).GetObject();
    kit::Pulse(glow, 0.03f, 0.5f);
    glow.SetActive(false);
    reel.AnticipationParticles = glow;
    return reel;
}

// Sets a fixed socket at each place with a light over it. Just the lights go to the manager, in
// the clockwise order of BulbPlaces, so neighbours in its list are neighbours on the cabinet. They
// share a single sprite.
void Lights(Object& cabinet, glm::vec2 ring, const Palette& palette, LedLightManager& lights) {
    const SpriteRef bulb = Sprite::Document(Bulb(palette.Glow));
    Object& sockets = cabinet.AddChild("Bulbs");
    sockets.Stretch = Insets{};
    for (const glm::vec2& at : BulbPlaces(ring, 44)) {
        kit::Shape(sockets, "Socket", Socket(), {at, {14, 14}});
        Object& light = kit::Node(sockets, "Bulb", {at, {42, 42}});
        lights.bulbs.emplace_back(light.Add<Image>(bulb));
    }
}

// The room bonus's symbol, shown once after the next regular spin of the player who won it: it
// rises from the reels and fades.
void RoomBonusSymbol(Object& cabinet, SpinManager& reels, const Palette& palette) {
    // Built on the cabinet and not in the window, whose mask would cut it off as it rises.
    Object& symbol =
        kit::Emblem(cabinet, "RoomBonusSymbol", "🎁", {{0, 0}, {180, 180}}, palette.Glow.WithAlpha(0.8f));
    symbol.InputEnabled = false;
    auto& animator = symbol.Add<Animator>();
    Clip fly{.Name = "Fly", .Length = 2};
    // The empty path moves the symbol itself. It climbs to 60 units above the cabinet's top edge,
    // -288 for a cabinet 456 high, and turns itself off at 2 s, once the fade is complete.
    fly.Add("", Channel::Scale, Curve{{0, 0.3f, Ease::OutBack}, {0.4f, 1.2f}, {2, 0.9f}})
        .Add("", Channel::Y, Curve{{0, 0, Ease::InOutQuad}, {1.6f, -cabinet.Size.y * 0.5f - 60}})
        .Add("", Channel::Alpha, Curve{{0, 1}, {1.4f, 1}, {2, 0}})
        .Add("", Channel::Active, Curve{{0, 1}, {1.98f, 1}, {2, 0}});
    animator.AddClip(std::move(fly));
    symbol.SetActive(false);
    reels.roomSymbolAnim = symbol;
}

}  // namespace

// Gives the cells symbols to show before a spin. The sprites come from the injector under
// "ReelSymbolSprites"; if they are absent or empty, the cells are left as they are.
void FirstSymbols(reelManager& reel) {
    auto* sprites = reel.GetObject().GetInjector().TryGet<SpriteResources>("ReelSymbolSprites");
    if (!sprites || sprites->Count() == 0) return;
    for (std::size_t c = 0; c < reel.symbols.size(); ++c) {
        // Wraps round a strip shorter than the column: three entries over five cells give entries
        // 0, 1, 2, 0, 1. Without a strip, the cell's own number picks the sprite.
        const auto at = reel.strip.empty() ? static_cast<std::int32_t>(c) : reel.strip[c % reel.strip.size()];
        reel.symbols[c]->ShowSymbol(sprites->Get(at));
    }
}

// Builds the cabinet from the back forwards and returns its SpinManager, to which the reels,
// lights, line manager and room bonus symbol are attached. The order matters, since later children
// lie over earlier ones: bulbs, frame, window, then the bonus symbol.
SpinManager& Cabinet(Object& parent, const MachineDefinition& machine, const Palette& palette) {
    const Grid grid = GridOf(machine);
    const glm::vec2 window = grid.Window();
    const float border = 30;
    // Adds 42 units on each side of the window for the gold frame and the bulbs.
    const glm::vec2 size = window + glm::vec2(2 * border + 24);
    Object& cabinet = kit::Node(parent, "Cabinet", {{0, -8}, size});
    Svg::PanelLook body;
    body.Fill = Svg::Vertical(palette.CabinetTop, palette.CabinetBottom);
    body.Frame = {{0, Color::Hex(0xfff2b0)}, {0.5f, Color::Hex(0xffd24a)}, {1, Color::Hex(0xa8661a)}};
    body.FrameWidth = 12;
    body.Radius = 34;
    cabinet.Add<Image>(Sprite::Document(Svg::Panel(size, body)));
    // Moved to the first place among the children, so that the bulbs and the window lie over the
    // halo.
    kit::Shape(cabinet, "Halo", Svg::Glow(size.x * 1.2f, palette.Glow.WithAlpha(0.25f)),
               {{0, 0}, size * 1.25f})
        .GetObject()
        .SetSiblingIndex(0);

    auto& reels = cabinet.Add<SpinManager>();
    reels.anticipationTime = 2.5f;
    auto& lights = cabinet.Add<LedLightManager>();
    reels.ledLightManager = lights;
    // The ring runs 16 units inside the cabinet's edge, clear of its 12-unit gold frame.
    Lights(cabinet, size - glm::vec2(border + 2), palette, lights);

    Object& frame = kit::Node(cabinet, "Frame", {{0, 0}, window + glm::vec2(12)});
    frame.Add<Image>(Sprite::Document(Svg::Frame(window + glm::vec2(12), 6, 14,
                                                 {{0, Color::Hex(0xfff2b0)}, {1, Color::Hex(0xa8661a)}},
                                                 Color::Hex(0x2a0f3d))));
    Object& windowNode = kit::Node(cabinet, "Window", {{0, 0}, window});
    // Cuts off the spare cells above and below the rows in view.
    windowNode.Add<Mask>();
    // Reels are added from left to right, so a reel's index here is also its index in
    // machine.Strips.
    for (int i = 0; i < grid.Reels; ++i)
        reels.reels.emplace_back(Reel(windowNode, i, machine, grid, palette));

    auto& lines = cabinet.Add<LineManager>();
    reels.lineManager = lines;
    // Each line is drawn anew as it is shown, and may come a frame after the win.
    Image& strokes = kit::Shape(windowNode, "WinLines", "", {{0, 0}, window});
    strokes.ComesLate = true;
    strokes.GetObject().InputEnabled = false;
    strokes.GetObject().SetActive(false);
    auto& painter = windowNode.Add<WinLinePainter>();
    painter.Canvas = strokes;
    // The painter steps by reel and gap together, from half a gap left of the window. With cells
    // of 145.6 and a gap of 8 the step is 153.6, and the first middle falls at -4 + 76.8 = 72.8,
    // the centre of the first reel.
    painter.CellSize = {grid.Cell.x + grid.Gap, grid.Cell.y};
    painter.GridOrigin = {-grid.Gap * 0.5f, 0};
    painter.Rows = grid.Rows;
    painter.Stroke = palette.Accent;
    painter.Watch(lines);

    // A narrow cabinet's title keeps clear of the player's picture on its corner.
    const float titleWidth = std::clamp(size.x - 2 * SeatReach, 260.0f, 440.0f);
    // The title hangs on the parent, so it repeats the cabinet's -8 offset to sit 6 units above
    // its top edge. A cabinet 550 wide leaves 550 - 256 = 294 for it, while one 844 wide meets the
    // limit of 440.
    kit::Banner(parent, "Title", machine.Title, {{0, -8 - size.y * 0.5f - 6}, {titleWidth, 66}});
    RoomBonusSymbol(cabinet, reels, palette);
    return reels;
}

// Puts the player's round picture on the cabinet's top left corner and gives the controller the
// guest faces. The faces are appended, so this is meant to run once for a controller.
void PlayerSeat(Object& cabinet, BaseMachineManager& controller, const Palette& palette) {
    static const std::pair<std::uint32_t, std::uint32_t> guests[] = {
        {0x2f7fd8, 0xdcecff}, {0xd84a8f, 0xffe0ef}, {0x2e9e5b, 0xd8f5e3}, {0xe07b1f, 0xffead2},
        {0x7a4fd0, 0xe8defc}, {0x1f9fb0, 0xd2f4f8}, {0xc0392b, 0xfadbd8}, {0x8a6d1f, 0xf6ecc8},
        {0x3b5bdb, 0xdde4ff}, {0xb83280, 0xf8d9ec}};
    for (const auto& [ground, figure] : guests)
        controller.GuestImages.push_back(Sprite::Document(Avatar(Color::Hex(ground), Color::Hex(figure))));
    // Negative y points up, so this is the top left corner, and the seat's centre lands 4 units
    // above the top edge.
    const glm::vec2 corner = -cabinet.Size * 0.5f;
    Object& seat = kit::Node(cabinet, "Seat", {{corner.x + SeatInset, corner.y - 4}, {84, 84}});
    kit::Shape(seat, "Glow", Svg::Glow(110, palette.Glow.WithAlpha(0.5f)), {{0, 0}, {110, 110}});
    Image& picture = kit::Shape(seat, "Picture", "", {{0, 0}, {72, 72}});
    // A guest's face stands in at first; the loop above has filled the list, so front() has
    // something to return.
    picture.Picture = controller.GuestImages.front();
    picture.Fit = ImageFit::Contain;
    controller.UserImage = picture;
    kit::Shape(seat, "Ring", Ring(), {{0, 0}, {84, 84}}).GetObject().InputEnabled = false;
}

}  // namespace Quimbel::MachineLook
