// The haunted house: nine fogged frames over the machine, the bonus game of the kind "haunted_house".
// A machine names it in its data file; everything else of the machine is the shared scene.
#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_scene.h"
#include "slots/bonus/haunted_house_bonus_level.h"
#include "slots/machine/machine_data.h"

namespace Quimbel {
namespace {

// Drifts of mist over a dim ground, thicker towards the frame's foot.
std::string Fog(glm::vec2 size) {
    std::string drifts;
    const float puffs[][4] = {{0.2f, 0.3f, 0.35f, 0.7f},
                              {0.7f, 0.25f, 0.4f, 0.6f},
                              {0.45f, 0.6f, 0.5f, 0.8f},
                              {0.15f, 0.85f, 0.4f, 0.9f},
                              {0.85f, 0.8f, 0.35f, 0.85f}};
    for (const auto& puff : puffs)
        drifts += fmt::format(
            R"(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.0f}" fill='url(#p)' opacity="{:.2f}"/>)",
            size.x * puff[0], size.y * puff[1], size.x * puff[2], size.y * puff[2] * 0.6f, puff[3]);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="0 0 {0:.0f} {1:.0f}"><defs>)"
        R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a4a7a"/>)"
        R"(<stop offset="1" stop-color="#9a8cc0"/></linearGradient><radialGradient id="p">)"
        R"(<stop offset="0" stop-color="#f4f0ff" stop-opacity="0.95"/><stop offset="1" stop-color="#d8d0ee" stop-opacity="0"/>)"
        R"(</radialGradient><clipPath id="c"><rect width="{0:.0f}" height="{1:.0f}" rx="14"/></clipPath></defs>)"
        R"(<g clip-path='url(#c)'><rect width="{0:.0f}" height="{1:.0f}" fill='url(#g)'/>{2}</g></svg>)",
        size.x, size.y, drifts);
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
    screen.Add<Image>(Sprite::Document(Svg::Backdrop({1560, 720}, Color::Hex(0x3a2458), Color::Hex(0x05020a),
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

    kit::Emblem(screen, "Manor", "🏚", {{-400, 60}, {190, 190}}, Color::Hex(0x7cff6a, 0.45f));
    kit::Emblem(screen, "Moon", "🌕", {{400, -150}, {150, 150}}, Color::Hex(0xd8c8ff, 0.55f));
    kit::Pulse(kit::Symbol(screen, "Bat", "🦇", {{380, 130}, {70, 70}}).GetObject(), 0.12f, 0.9f);

    Object& frames = kit::Node(screen, "Frames", {{0, 40}, {520, 400}});
    kit::Banner(frames, "Title", "Find three alike!", {{0, -262}, {460, 72}}, kit::ButtonColor::Purple);
    for (int i = 0; i < 9; ++i)
        game.Frames[i] = Frame(frames, i, {(i % 3 - 1) * 170.0f, (i / 3 - 1) * 132.0f});
    game.FramesPanel = frames;

    Object& final = kit::DialogPanel(screen, {.Title = "YOU WIN", .Size = {520, 300}, .Close = false});
    game.FinalText = kit::Text(final, "Prize", "", kit::Money(64), {{0, -20}, {440, 80}});
    game.CollectButton = kit::MakeButton(final, "Collect", {"COLLECT", {{0, -50}, {240, 72}, {0.5f, 1}}});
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
