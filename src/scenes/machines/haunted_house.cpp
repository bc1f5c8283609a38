// The haunted house: nine fogged frames over the machine, the bonus game of the kind "haunted_house".
// A machine names it in its data file; everything else of the machine is the shared scene.
#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_parts.h"
#include "scenes/machines/machine_scene.h"
#include "slots/bonus/haunted_house_bonus_level.h"
#include "slots/machine/machine_data.h"

namespace Quimbel {
namespace {

// A window of the manor: a lit arch with a glowing "?" between its bars, in mist that thickens
// towards the frame's foot. It fades when the frame is picked.
std::string Fog(glm::vec2 size) {
    std::string drifts;
    const float puffs[][4] = {
        {0.1f, 0.9f, 0.35f, 0.8f}, {0.5f, 0.98f, 0.45f, 0.85f}, {0.9f, 0.88f, 0.35f, 0.8f}};
    for (const auto& puff : puffs)
        drifts += fmt::format(
            R"(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.0f}" fill='url(#p)' opacity="{:.2f}"/>)",
            size.x * puff[0], size.y * puff[1], size.x * puff[2], size.y * puff[2] * 0.6f, puff[3]);
    const float w = size.x, h = size.y, x0 = w * 0.28f, x1 = w * 0.72f, r = (x1 - x0) * 0.5f,
                spring = h * 0.42f, sill = h * 0.88f, cx = w * 0.5f, cy = h * 0.58f;
    const std::string arch = fmt::format("M{:.1f} {:.1f}V{:.1f}A{:.1f} {:.1f} 0 0 1 {:.1f} {:.1f}V{:.1f}Z",
                                         x0, sill, spring, r, r, x1, spring, sill);
    const std::string mark = fmt::format("M{:.1f} {:.1f}a11 11 0 1 1 15 10q-4 2-4 7v2", cx - 11, cy - 12);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="0 0 {0:.0f} {1:.0f}"><defs>)"
        R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a2458"/>)"
        R"(<stop offset="1" stop-color="#140a26"/></linearGradient><radialGradient id="l" cx="0.5" cy="0.55" r="0.6">)"
        R"(<stop offset="0" stop-color="#e8ffb0"/><stop offset="0.55" stop-color="#7cff6a" stop-opacity="0.75"/>)"
        R"(<stop offset="1" stop-color="#1f5a3a" stop-opacity="0.6"/></radialGradient><radialGradient id="p">)"
        R"(<stop offset="0" stop-color="#e4dcff" stop-opacity="0.8"/><stop offset="1" stop-color="#b8a8e0" stop-opacity="0"/>)"
        R"(</radialGradient><clipPath id="c"><rect width="{0:.0f}" height="{1:.0f}" rx="14"/></clipPath></defs>)"
        R"(<g clip-path='url(#c)'><rect width="{0:.0f}" height="{1:.0f}" fill='url(#g)'/>)"
        R"(<path d="{2}" fill='url(#l)' stroke="#c8964a" stroke-width="5"/>)"
        R"(<path d="M{3:.1f} {4:.1f}V{5:.1f}M{6:.1f} {7:.1f}H{8:.1f}" stroke="#2a1848" stroke-width="3" opacity="0.7"/>)"
        R"(<path d="{9}" fill="none" stroke="#7cff6a" stroke-opacity="0.45" stroke-width="13" stroke-linecap="round"/>)"
        R"(<path d="{9}" fill="none" stroke="#fffbe0" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>)"
        R"(<circle cx="{10:.1f}" cy="{11:.1f}" r="4" fill="#fffbe0"/>)"
        R"(<rect x="{12:.1f}" y="{13:.1f}" width="{14:.1f}" height="6" rx="2" fill="#8a5a2a"/>{15}</g></svg>)",
        w, h, arch, cx, spring - r, sill, x0, spring + 8, x1, mark, cx, cy + 20, x0 - 6, sill - 2,
        x1 - x0 + 12, drifts);
}

// Half the width of the board and its gold frame, and the gap the props keep from it.
constexpr float BoardHalfWidth = 276, PropGap = 10;

// The room beside the board, from its edge to the screen's.
Object& Side(Object& screen, const std::string& name, bool right) {
    Object& side = kit::Node(screen, name, {{0, 0}, {0, 0}});
    side.Stretch = Insets{right ? BoardHalfWidth : 0, 0, right ? 0 : BoardHalfWidth, 0};
    side.StretchMin = {right ? 0.5f : 0, 0};
    side.StretchMax = {right ? 1 : 0.5f, 1};
    side.InputEnabled = false;
    return side;
}

// An emblem next to the board's edge, its rays and glow whole: where the room beside the board is
// narrower than they are, it shrinks, so that it neither touches the board nor leaves the screen.
void Prop(Object& side, const std::string& name, const std::string& emoji, float size, float y, Color glow) {
    const bool right = side.StretchMin.x > 0;
    const float reach = size * 1.7f;  // the emblem's turning rays
    Object& holder =
        kit::Node(side, name, {{right ? PropGap : -PropGap, y}, {reach, reach}, {right ? 0.0f : 1.0f, 0.5f}});
    holder.Pivot = {right ? 0.0f : 1.0f, 0.5f};
    holder.Add<kit::FitOnScreen>().Needs = {reach + PropGap, reach};
    kit::Emblem(holder, "Emblem", emoji, {{0, 0}, {size, size}}, glow);
}

HauntedHouseFrame& Frame(Object& parent, int index, glm::vec2 at) {
    const glm::vec2 size{150, 118};
    Object& opening = kit::PictureFrame(parent, fmt::format("Frame{}", index), {at, size}, 10);
    auto& frame = opening.Parent()->Add<HauntedHouseFrame>();
    frame.Bat = kit::Symbol(opening, "Bat", "🦇", {{0, -10}, {70, 70}}).GetObject();
    frame.Book = kit::Symbol(opening, "Book", "📖", {{0, -10}, {70, 70}}).GetObject();
    frame.Skull = kit::Symbol(opening, "Skull", "💀", {{0, -10}, {70, 70}}).GetObject();
    frame.WinAmount = kit::Text(opening, "Amount", "", kit::Money(24), {{0, 38}, {130, 28}});
    frame.Fog = kit::Shape(opening, "Fog", Fog(size), {{0, 0}, size});
    frame.DustParticle = kit::Burst(opening, "Dust", {{0, 0}, size}, false).GetObject();
    frame.Tap = opening.Parent()->Add<Button>();
    frame.Tap->OnClick.Add(frame, [&frame] { frame.ImageClicked(); });
    return frame;
}

}  // namespace

void BuildHauntedHouse(Object& canvas, MachineInfoData& info) {
    Object& screen = kit::FullScreen(canvas, "HauntedHouse");
    screen.HitTarget = true;
    MachineLook::EdgeToEdge(
        screen, "Night",
        Sprite::Document(Svg::Backdrop({1560, 720}, Color::Hex(0x3a2458), Color::Hex(0x05020a),
                                       Color::Hex(0x7cff6a, 0.15f), 9)));
    auto& game = screen.Add<HauntedHouseBonusLevel>();
    auto& audio = Engine::Current().Audio();
    game.BGMusic = audio.Load("BonusGameMusic");
    game.PickOne = audio.Load("BonusPick");
    game.PickTwo = audio.Load("BonusReveal");
    game.Win = audio.Load("CoinShower");

    Object& intro = kit::DialogPanel(screen, {.Title = "HAUNTED HOUSE", .Size = {620, 340}, .Close = false});
    kit::Emblem(intro, "Emblem", "🏚", {{0, -40}, {150, 150}}, Color::Hex(0x7cff6a, 0.5f));
    kit::Text(intro, "Text", "Find three alike behind the fog", kit::Body(26), {{0, 60}, {540, 34}});
    game.StartButton = kit::MakeButton(intro, "Start", {"START", {{0, -54}, {220, 72}, {0.5f, 1}}});
    game.StartButton->OnClick.Add(game, [&game] { game.StartGame(); });
    intro.SetName("Intro");
    game.IntroPanel = intro;

    Object& left = Side(screen, "Left", false);
    Object& right = Side(screen, "Right", true);
    Prop(left, "Manor", "🏚", 190, 60, Color::Hex(0x7cff6a, 0.45f));
    Prop(right, "Moon", "🌕", 150, -150, Color::Hex(0xd8c8ff, 0.55f));
    kit::Pulse(kit::Symbol(right, "Bat", "🦇", {{110, 130}, {70, 70}, {0, 0.5f}}).GetObject(), 0.12f, 0.9f);

    // The nine windows in the manor's wall, on a gold-framed board.
    Object& frames = kit::Node(screen, "Frames", {{0, 40}, {520, 400}});
    kit::Panel(frames, "Board", {{0, 0}, {552, 424}}, kit::Tone::Night);
    kit::Banner(frames, "Title", "Find three alike!", {{0, -262}, {460, 72}}, kit::ButtonColor::Purple);
    for (int i = 0; i < 9; ++i) {
        const int column = i % 3 - 1, row = i / 3 - 1;
        game.Frames[i] = Frame(frames, i, {column * 170.0f, row * 132.0f});
    }
    game.FramesPanel = frames;

    // The prize covers the board and its banner whole, so that nothing shows half under it.
    Object& final = kit::DialogPanel(screen, {.Title = "YOU WIN", .Size = {620, 540}, .Close = false});
    final.Position = {0, -2};
    kit::Emblem(final, "Emblem", "💰", {{0, -90}, {180, 180}}, Color::Hex(0x7cff6a, 0.5f));
    game.FinalText = kit::Text(final, "Prize", "", kit::Money(76), {{0, 50}, {520, 96}});
    game.CollectButton = kit::MakeButton(final, "Collect", {"COLLECT", {{0, -56}, {260, 78}, {0.5f, 1}}});
    game.CollectButton->OnClick.Add(game, [&game] { game.CollectSelected(); });
    final.SetName("Final");
    game.FinalPanel = final;
    Object& coins = kit::Burst(screen, "Coins", {{0, 0}, {900, 600}}, true).GetObject();
    coins.SetActive(false);
    game.collectParticles = coins;
    info.BonusGame = &game;
    screen.SetActive(false);
}

}  // namespace Quimbel
