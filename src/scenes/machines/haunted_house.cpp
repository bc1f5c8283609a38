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

std::string Fog(glm::vec2 size) {
    Svg::PanelLook look;
    look.Fill = {{0, Color::Hex(0xe8e4f4)}, {0.5f, Color::Hex(0xb8b0d0)}, {1, Color::Hex(0x8a80a8)}};
    look.Radius = 14;
    look.Gloss = 0.3f;
    return Svg::Panel(size, look);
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
    info.BonusGame = &game;
    screen.SetActive(false);
}

}  // namespace Quimbel
