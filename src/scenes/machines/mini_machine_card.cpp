// One other seat's mini machine: a small cabinet with the player's picture and name over a small
// reel set, with the marks of their wins, nudges and emojis.
#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/anim/animator.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/button.h"
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_parts.h"
#include "slots/lines/line_manager.h"
#include "slots/machine/machine_file.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_manager.h"

namespace Quimbel::MachineLook {
namespace {

constexpr glm::vec2 Card = MiniCardSize;
// The reels take the middle band, between the name above and the result below, so that both keep a
// readable size however small the strip is drawn.
constexpr glm::vec2 Band{164, 68};
constexpr float BandY = -2;
// A reel is at most this many times as wide as a row is high: the few reels of a classic machine
// stand together in the middle of the band, their symbols as large as the rows allow.
constexpr float WidestCell = 1.4f;
constexpr float Rim = 6;

// The machine's rows and reels in the band: cells as large as it allows, the window centred in it.
struct MiniGrid {
    glm::vec2 Cell, Window;
};
MiniGrid GridOf(const MachineDefinition& machine) {
    const glm::vec2 count{std::max(1, machine.Reels), std::max(1, machine.Rows)};
    const float height = Band.y / count.y;
    const glm::vec2 cell{std::min(Band.x / count.x, height * WidestCell), height};
    return {cell, cell * count};
}

std::string CardLook(Color top, Color bottom, Color frame) {
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(top, bottom);
    look.Frame = {{0, Color::Hex(0xfff2b0)}, {0.5f, frame}, {1, Color::Hex(0xa8661a)}};
    look.FrameWidth = 5;
    look.Radius = 16;
    return Svg::Panel(Card, look);
}

std::string ReelsLook(const Palette& palette, glm::vec2 window) {
    Svg::PanelLook look;
    look.Fill = {
        {0, palette.ReelBottom}, {0.2f, palette.ReelTop}, {0.8f, palette.ReelTop}, {1, palette.ReelBottom}};
    look.Radius = 8;
    look.Gloss = 0;
    look.FrameWidth = 0;
    look.Rim = Color::Hex(0x000000, 0.35f);
    return Svg::Panel(window + glm::vec2(Rim), look);
}

reelManager& MiniReel(Object& window, int index, const MachineDefinition& machine, const MiniGrid& grid) {
    const glm::vec2 cell = grid.Cell;
    const float x = -grid.Window.x * 0.5f + cell.x * (static_cast<float>(index) + 0.5f);
    Object& column = kit::Node(window, fmt::format("Reel{}", index), {{x, 0}, {cell.x, grid.Window.y}});
    auto& reel = column.Add<reelManager>();
    const float top = -grid.Window.y * 0.5f - cell.y * 0.5f;
    reel.startMarker = {0, top};
    reel.endMarker = {0, top + cell.y * static_cast<float>(machine.Rows + 2)};
    reel.bounce_time = 0.3f;
    reel.baseSpinTime = 1.1f;
    reel.pull_up_time = 0.35f;
    if (index < static_cast<int>(machine.Strips.size())) {
        for (const std::string& name : machine.Strips[static_cast<std::size_t>(index)])
            for (std::size_t s = 0; s < machine.Symbols.size(); ++s)
                if (machine.Symbols[s].Name == name) reel.strip.push_back(static_cast<std::int32_t>(s));
    }
    // The symbol takes its whole row: an emoji keeps its own margin inside it.
    const float art = std::min(cell.x, cell.y);
    for (int c = 0; c < machine.Rows + 2; ++c) {
        Object& node = kit::Node(column, fmt::format("Cell{}", c), {{0, 0}, cell});
        auto& symbol = node.Add<reelSymbols>();
        symbol.Art = kit::Symbol(node, "Art", "", {{0, 0}, {art, art}});
        Image& picture = kit::Shape(node, "Picture", "", {{0, 0}, glm::vec2(art)});
        picture.GetObject().SetActive(false);
        symbol.baseSprite = picture;
        reel.symbols.emplace_back(symbol);
    }
    FirstSymbols(reel);
    return reel;
}

// An empty seat shows its sign over dimmed reels; a player sitting down brings the cabinet up.
Animator& SeatAnimation(Object& card) {
    Animator& animator = card.Add<Animator>();
    // An open seat shows its sign, and neither a win line nor the name of whoever sat there last.
    auto seat = [](Clip& clip, bool open) {
        clip.Add("OpenSeat", Channel::Active, Curve{{0, open ? 1.0f : 0.0f}})
            .Add("Win", Channel::Active, Curve{{0, open ? 0.0f : 1.0f}})
            .Add("Name", Channel::Active, Curve{{0, open ? 0.0f : 1.0f}});
    };
    Clip empty{.Name = "Empty", .Loop = true, .Length = 1};
    empty.Add("", Channel::Alpha, Curve{{0, 1}});
    seat(empty, true);
    Clip show{.Name = "Show", .Length = 0.4f};
    show.Add("", Channel::Alpha, Curve{{0, 0.7f}, {0.25f, 1}})
        .Add("", Channel::Scale, Curve{{0, 0.9f, Ease::OutBack}, {0.4f, 1}});
    seat(show, false);
    Clip filled{.Name = "Filled", .Loop = true, .Length = 1};
    filled.Add("", Channel::Alpha, Curve{{0, 1}});
    seat(filled, false);
    Clip clear{.Name = "Clear", .Length = 0.4f};
    clear.Add("", Channel::Alpha, Curve{{0, 1}, {0.2f, 0.7f}, {0.4f, 1}});
    seat(clear, true);
    animator.AddClip(std::move(empty))
        .AddClip(std::move(show))
        .AddClip(std::move(filled))
        .AddClip(std::move(clear));
    animator.AddTransition({.To = "Show", .Condition = Animator::When::Trigger, .Parameter = "ShowMachine"});
    animator.AddTransition(
        {.To = "Clear", .Condition = Animator::When::Trigger, .Parameter = "ClearMachine"});
    animator.AddTransition({.From = "Show", .To = "Filled"});
    animator.AddTransition({.From = "Clear", .To = "Empty"});
    return animator;
}

void Marks(Object& card, MiniMachineManager& mini, const Palette& palette) {
    Object& nudge = kit::Node(card, "Nudge", {{0, 8}, {150, 96}});
    kit::Shape(nudge, "Glow", Svg::Glow(150, palette.Accent.WithAlpha(0.8f)), {{0, 0}, {170, 120}});
    kit::Symbol(nudge, "Sign", "📳", {{0, 0}, {56, 56}});
    kit::Pulse(nudge, 0.12f, 0.3f);
    nudge.SetActive(false);
    nudge.PrepareHidden = true;
    nudge.InputEnabled = false;
    mini.NudgeSign = nudge;
    mini.NudgeSound = Engine::Current().Audio().Load("Nudge");

    Object& big = kit::Banner(card, "BigWin", "BIG WIN", {{0, 8}, {140, 44}});
    big.SetActive(false);
    big.PrepareHidden = true;
    big.InputEnabled = false;
    mini.BigWin = big;

    Object& bubble = kit::Panel(card, "Bubble", {{50, 0}, {52, 52}}, kit::Tone::Gold);
    bubble.InputEnabled = false;
    // A friend's emoji may come a frame after its bubble.
    mini.friendMessageContent = kit::Symbol(bubble, "Emoji", "", {{0, -2}, {36, 36}});
    mini.friendMessageContent->ComesLate = true;
    kit::Pulse(bubble, 0.06f, 0.8f);
    bubble.SetActive(false);
    bubble.PrepareHidden = true;
    mini.friendMessageBubble = bubble;
}

}  // namespace

// A head and shoulders on a round ground, for players without a picture.
std::string Avatar(Color ground, Color figure) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64"><defs>)"
        R"(<radialGradient id="g" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>)"
        R"(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient><clipPath id="c">)"
        R"(<circle cx="32" cy="32" r="29"/></clipPath></defs><circle cx="32" cy="32" r="31" fill="#ffe9a0"/>)"
        R"(<circle cx="32" cy="32" r="29" fill="{0}"/><g clip-path='url(#c)' fill="{1}">)"
        R"(<circle cx="32" cy="25" r="11"/><ellipse cx="32" cy="58" rx="21" ry="18"/></g>)"
        R"(<circle cx="32" cy="32" r="29" fill='url(#g)'/></svg>)",
        ground.Css(), figure.Css());
}

MiniMachineManager& MiniCard(Object& slider, int index, glm::vec2 at, const MachineDefinition& machine,
                             const Palette& palette) {
    Object& card = kit::Node(slider, fmt::format("MiniMachine{}", index), {at, Card});
    card.HitTarget = true;
    auto& mini = card.Add<MiniMachineManager>();
    mini.SeatIndex = index;
    card.Add<Button>().OnClick.Add(mini, &MiniMachineManager::ShowFriendProfile);
    mini.NormalBackground =
        kit::Shape(card, "NormalBackground",
                   CardLook(palette.CabinetTop, palette.CabinetBottom, kit::Colors::Gold), {{0, 0}, Card})
            .GetObject();
    Object& free =
        kit::Shape(card, "FreeSpinsBackground",
                   CardLook(palette.FreeSpinTop, palette.FreeSpinBottom, palette.Accent), {{0, 0}, Card})
            .GetObject();
    free.SetActive(false);
    free.PrepareHidden = true;
    mini.FreeSpinsBackground = free;

    mini.MaleImage = Sprite::Document(Avatar(Color::Hex(0x2f7fd8), Color::Hex(0xdcecff)));
    mini.FemaleImage = Sprite::Document(Avatar(Color::Hex(0xd84a8f), Color::Hex(0xffe0ef)));
    mini.UserDefaultImage = Sprite::Document(Avatar(Color::Hex(0x6a3fb0), Color::Hex(0xffe9a0)));
    Image& avatar = kit::Shape(card, "Avatar", "", {{-70, -51}, {26, 26}});
    avatar.Picture = mini.UserDefaultImage;
    avatar.Fit = ImageFit::Contain;
    mini.UserImage = avatar;
    // One line, clear of the picture, the frame and the reels: a long name shrinks to fit.
    Label& name = kit::Text(card, "Name", "", kit::Heading(MiniNameSize), {{10, -51}, {124, 40}});
    mini.UserName = name;

    const MiniGrid grid = GridOf(machine);
    const glm::vec2 ground = grid.Window + glm::vec2(Rim);
    kit::Shape(card, "ReelGround", ReelsLook(palette, grid.Window), {{0, BandY}, ground});
    Object& window = kit::Node(card, "Reels", {{0, BandY}, grid.Window});
    window.Add<Mask>();
    auto& reels = window.Add<SpinManager>();
    reels.mainMachine = false;
    reels.spinEndDelay = 0.15f;
    for (int r = 0; r < machine.Reels; ++r) reels.reels.emplace_back(MiniReel(window, r, machine, grid));
    reels.lineManager = window.Add<LineManager>();
    mini.spinManager = reels;
    // One line across the card inside its frame: two lines would each be drawn too small to read.
    Label& status = kit::Text(card, "Win", "", kit::Heading(20), {{0, 53}, {164, 30}});
    reels.TotalWinText = status;
    // An open seat: a lit window over the reels with a seat that waits, and a lit sign where the
    // player's result would be.
    Object& open = kit::Node(card, "OpenSeat", {{0, 0}, Card});
    open.InputEnabled = false;
    Svg::PanelLook lit;
    lit.Fill = Svg::Vertical(palette.FreeSpinTop, palette.FreeSpinBottom);
    lit.Frame = {{0, Color::Hex(0xfff2b0)}, {1, palette.Accent}};
    lit.FrameWidth = 3;
    lit.Radius = 8;
    lit.Gloss = 0.12f;
    kit::Shape(open, "Window", Svg::Panel(ground, lit), {{0, BandY}, ground});
    kit::Shape(open, "Light", Svg::Glow(ground.x, palette.Accent.WithAlpha(0.55f)),
               {{0, BandY}, {ground.x, ground.y * 1.1f}});
    Object& chair = kit::Node(open, "Chair", {{0, BandY}, {48, 48}});
    kit::Symbol(chair, "Sign", "💺", {{0, 0}, {44, 44}});
    kit::Pulse(chair, 0.06f, 1.6f);
    kit::Shape(open, "Glow", Svg::Glow(140, palette.Accent.WithAlpha(0.6f)), {{0, 52}, {170, 56}});
    Object& plate = kit::Panel(open, "Sign", {{0, 52}, {132, 34}}, kit::Tone::Night);
    TextStyle sign = kit::Heading(20);
    sign.Fill = Color::Hex(0xfff2b0);
    sign.FillBottom = Color::Hex(0xffc23a);
    sign.Shadow = palette.Accent.WithAlpha(0.9f);
    sign.ShadowOffset = {0, 0};
    kit::Text(plate, "Text", "OPEN SEAT", sign, {{0, 0}, {122, 26}});
    kit::Pulse(plate, 0.04f, 1.6f);

    Marks(card, mini, palette);
    mini.anim = SeatAnimation(card);
    return mini;
}

}  // namespace Quimbel::MachineLook
