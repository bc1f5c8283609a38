#include "scenes/machines/machine_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "core/helpers/log_helper.h"
#include "core/helpers/number_format.h"
#include "core/navigation/hardware_listener.h"
#include "core/screen/camera_size_controller.h"
#include "lobby/top_bar/lobby_top_bar.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/world/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/top_bar_builder.h"
#include "scenes/machines/machine_parts.h"
#include "scenes/machines/mini_machines.h"
#include "slots/dialogs/machine_dialog_data.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_file.h"
#include "slots/machine/scalers.h"
#include "slots/machine/sticky_wild_machine_manager.h"
#include "slots/reels/spin_manager.h"

namespace Quimbel {
namespace {

// The machine's backdrop in world units: the art's 16:9 view under a camera of half-height 5, and a
// little more.
constexpr glm::vec2 BackdropWorldSize{10 * 16.0f / 9.0f, 10};
constexpr float BackdropOverscan = 1.3f;

// The machines' own bonus games, by the kind that a data file names under "bonus".
using BonusGameBuilder = void (*)(Object& canvas, MachineInfoData& info);
const std::map<std::string, BonusGameBuilder>& BonusGames() {
    static const std::map<std::string, BonusGameBuilder> games = {{"haunted_house", BuildHauntedHouse}};
    return games;
}

// The machines of the program: one for each data file in its content, under the address that the
// file's server name gives.
struct MachineEntry {
    std::string Name;
    std::string ServerName;
};

std::vector<MachineEntry> Machines() {
    std::vector<MachineEntry> machines;
    for (const std::string& name : MachineFiles::Names()) {
        const auto file = ReadMachineFile(MachineFiles::Find("", name));
        if (file) machines.push_back({name, file->ServerName});
    }
    return machines;
}

void BuildMachine(Object& root, const std::string& name) {
    Object& canvas = *BuildMachineScene(root, name).Parent();
    const std::string& game = root.GetInjector().Get<MachineDefinition>().BonusGame;
    if (game.empty()) return;
    const auto builder = BonusGames().find(game);
    if (builder == BonusGames().end())
        return LogHelper::Error("No bonus game of the kind " + game + " for " + name, "MachineScene");
    builder->second(canvas, root.GetInjector().Get<MachineInfoData>());
}

// "#rrggbb" or "#rrggbbaa"; the fallback for anything else.
Color ParseColor(const std::string& text, Color fallback) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return fallback;
    std::uint32_t rgb = 0, alpha = 255;
    const char* begin = text.data() + 1;
    if (std::from_chars(begin, begin + 6, rgb, 16).ec != std::errc()) return fallback;
    if (text.size() == 9 && std::from_chars(begin + 6, begin + 8, alpha, 16).ec != std::errc())
        return fallback;
    return Color::Hex(rgb, static_cast<float>(alpha) / 255.0f);
}

Color ColorOf(const MachineDefinition& machine, const std::string& role, Color fallback) {
    const auto found = machine.Palette.find(role);
    return found == machine.Palette.end() ? fallback : ParseColor(found->second, fallback);
}

// The machine's own pictures round the cabinet, behind it and the room; the layout keeps them with
// the cabinet.
Object& Decorations(Object& canvas, const MachineDefinition& machine) {
    Object& node = kit::Node(canvas, "Decorations", {{0, 0}, {0, 0}});
    node.InputEnabled = false;
    for (const MachineDecoration& decoration : machine.Decorations) {
        const kit::Place place{{decoration.X, decoration.Y}, glm::vec2(decoration.Size)};
        const Color glow = ParseColor(decoration.Glow, Color{0, 0, 0, 0});
        Object& art = glow.A > 0 ? kit::Emblem(node, "Decoration", decoration.Emoji, place, glow)
                                 : kit::Symbol(node, "Decoration", decoration.Emoji, place).GetObject();
        if (decoration.Pulse) kit::Pulse(art, 0.12f, 0.9f);
    }
    return node;
}

// The paytable opens on what each symbol pays, three symbols a page, with the most valuable first;
// the file's own pages follow.
std::vector<PaytablePage> PaytablePages(const MachineDefinition& machine) {
    std::vector<const MachineSymbolEntry*> paying;
    for (const MachineSymbolEntry& symbol : machine.Symbols)
        if (std::ranges::any_of(symbol.Pays, [](std::int64_t pay) { return pay > 0; }))
            paying.push_back(&symbol);
    std::ranges::stable_sort(paying, [](const auto* a, const auto* b) {
        return std::ranges::max(a->Pays) > std::ranges::max(b->Pays);
    });
    std::vector<PaytablePage> pages;
    for (std::size_t i = 0; i < paying.size(); i += 3) {
        PaytablePage page{"SYMBOL PAYS", ""};
        for (std::size_t k = i; k < std::min(paying.size(), i + 3); ++k) {
            std::string line = paying[k]->Emoji.empty() ? paying[k]->Name : paying[k]->Emoji;
            for (std::size_t count = paying[k]->Pays.size(); count-- > 0;)
                if (paying[k]->Pays[count] > 0)
                    line += fmt::format(
                        "   {}: {}x", count + 1,
                        NumberFormat::Format(static_cast<double>(paying[k]->Pays[count]), "#,##0"));
            page.Text += (page.Text.empty() ? "" : "\n") + line;
        }
        pages.push_back(std::move(page));
    }
    pages.insert(pages.end(), machine.Paytable.begin(), machine.Paytable.end());
    return pages;
}

// A picture for each page, in the machine's colours.
std::vector<SpriteRef> PaytablePictures(std::size_t pages, const MachineLook::Palette& palette) {
    std::vector<SpriteRef> pictures;
    for (std::size_t i = 0; i < pages; ++i)
        pictures.push_back(
            Sprite::Document(Svg::Backdrop({680, 420}, palette.CabinetTop, palette.CabinetBottom,
                                           palette.Glow.WithAlpha(0.22f), static_cast<unsigned>(i * 7 + 3))));
    return pictures;
}

// The camera's states through free spins, on the root with the camera: a banner greets the series
// as the zoom goes in, and a flash sees it out.
void FreeSpinStates(Object& root, Object& canvas, const MachineLook::Palette& palette) {
    Object& flash = kit::Shape(canvas, "FreeSpinFlash", Svg::Glow(1600, palette.Glow.WithAlpha(0.8f)),
                               {{0, 0}, {1800, 1800}})
                        .GetObject();
    Object& banner = kit::Banner(canvas, "FreeSpinBanner", "FREE SPINS!", {{0, -30}, {560, 104}},
                                 kit::ButtonColor::Purple);
    // Both show unasked, the flash over the whole screen: their pictures are made with the scene.
    for (Object* node : {&flash, &banner}) {
        node->InputEnabled = false;
        node->PrepareHidden = true;
        node->SetActive(false);
    }
    auto& animator = root.Add<Animator>();
    Clip idle{.Name = "Idle", .Loop = true, .Length = 1};
    idle.Add("Canvas/FreeSpinBanner", Channel::Active, Curve::Constant(0))
        .Add("Canvas/FreeSpinFlash", Channel::Active, Curve::Constant(0));
    Clip in{.Name = "FreeSpin", .Length = 2.4f};
    in.Add("Canvas/FreeSpinBanner", Channel::Active, Curve::Constant(1))
        .Add("Canvas/FreeSpinBanner", Channel::Scale, Curve{{0, 0.3f, Ease::OutBack}, {0.45f, 1}})
        .Add("Canvas/FreeSpinBanner", Channel::Alpha, Curve{{0, 1}, {1.8f, 1}, {2.4f, 0}})
        .Add("Canvas/FreeSpinFlash", Channel::Active, Curve::Constant(1))
        .Add("Canvas/FreeSpinFlash", Channel::Alpha, Curve{{0, 0.9f}, {0.7f, 0}});
    Clip out{.Name = "EndFreeSpin", .Length = 0.8f};
    out.Add("Canvas/FreeSpinBanner", Channel::Active, Curve::Constant(0))
        .Add("Canvas/FreeSpinFlash", Channel::Active, Curve::Constant(1))
        .Add("Canvas/FreeSpinFlash", Channel::Alpha, Curve{{0, 0.7f}, {0.8f, 0}});
    animator.AddClip(std::move(idle)).AddClip(std::move(in)).AddClip(std::move(out));
    animator.AddTransition({.To = "FreeSpin", .Condition = Animator::When::Trigger, .Parameter = "FreeSpin"});
    animator.AddTransition(
        {.To = "EndFreeSpin", .Condition = Animator::When::Trigger, .Parameter = "EndFreeSpin"});
    animator.AddTransition({.From = "FreeSpin", .To = "Idle"});
    animator.AddTransition({.From = "EndFreeSpin", .To = "Idle"});
}

MachineDefinition Fallback(const std::string& name) {
    LogHelper::Error("No data file for the machine " + name, "MachineScene");
    MachineDefinition machine;
    machine.Name = machine.ServerName = machine.Title = name;
    return machine;
}

}  // namespace

namespace MachineLook {

Object& EdgeToEdge(Object& screen, const std::string& name, SpriteRef picture) {
    Object& node = kit::FullScreen(screen, name);
    node.Stretch = Insets{-2, -2, -2, -2};
    node.InputEnabled = false;
    node.Add<Image>(std::move(picture));
    return node;
}

Palette PaletteOf(const MachineDefinition& m) {
    return {ColorOf(m, "backdrop_top", Color::Hex(0x3b1470)),
            ColorOf(m, "backdrop_bottom", Color::Hex(0x160a2c)),
            ColorOf(m, "glow", Color::Hex(0xffd24a)),
            ColorOf(m, "cabinet_top", Color::Hex(0x6a2bb8)),
            ColorOf(m, "cabinet_bottom", Color::Hex(0x2a0f3d)),
            ColorOf(m, "reel_top", Color::Hex(0xfffaf0)),
            ColorOf(m, "reel_bottom", Color::Hex(0xeadcf5)),
            ColorOf(m, "title", Color::Hex(0xd8262e)),
            ColorOf(m, "accent", Color::Hex(0xff4f8b)),
            ColorOf(m, "free_spin_top", Color::Hex(0x5a1a6a)),
            ColorOf(m, "free_spin_bottom", Color::Hex(0x120632))};
}

}  // namespace MachineLook

Object& BuildMachineScene(Object& root, const std::string& contentName, int seats) {
    const std::string address = root.Name();
    std::optional<MachineDefinition> file = ReadMachineFile(MachineFiles::Find(address, contentName));
    if (file && seats > 0) file->Seats = seats;
    auto& installer = root.Add<MachineGeneralDataInstaller>(file ? std::move(*file) : Fallback(contentName));
    installer.InstallBindings(root.GetInjector());
    const MachineDefinition& machine = installer.Definition();
    const MachineLook::Palette palette = MachineLook::PaletteOf(machine);

    // The machine's camera is the main one while it shows, over the lobby's that is still loaded.
    auto& camera = root.Add<Camera>();
    camera.IsMain = true;
    // Sizes the camera for the screen and zooms it towards the reels through free spins.
    root.Add<CameraSizeController>();
    // The back key leads out of the machine, once the lobby that had it is gone.
    root.Add<HardwareListener>();
    // The backdrop is art of the world, stretched to the screen and to the camera's zoom; a little
    // larger than the view, so that the camera's way to the reels through free spins finds it still
    // behind them.
    Object& backdrop = root.AddChild("Backdrop");
    backdrop.Size = BackdropWorldSize;
    backdrop.Scale = {BackdropOverscan, BackdropOverscan};
    backdrop.Add<Image>(Sprite::Document(Svg::Backdrop(
        {1560, 720}, palette.BackdropTop, palette.BackdropBottom, palette.Glow.WithAlpha(0.18f), 11)));
    backdrop.Add<backgroundScaler>();
    Object& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Stretch = Insets{};
    Object& freeSpins = kit::FullScreen(canvas, "FreeSpinBackground");
    MachineLook::EdgeToEdge(
        freeSpins, "Picture",
        Sprite::Document(Svg::Backdrop({1560, 720}, palette.FreeSpinTop, palette.FreeSpinBottom,
                                       palette.Accent.WithAlpha(0.25f), 5)));

    Object& decorations = Decorations(canvas, machine);

    BaseMachineManager& controller =
        machine.Sticky ? canvas.Add<StickyWildMachineManager>() : canvas.Add<BaseMachineManager>();
    SpinManager& reels = MachineLook::Cabinet(canvas, machine, palette);
    controller.PlayerSpinManager = reels;
    MachineLook::PlayerSeat(reels.GetObject(), controller, palette);
    controller.FreeSpinBackground = freeSpins;
    controller.BetManager = MachineLook::BetPanel(canvas, reels, controller, palette);
    LobbyTopBar& topBar = BuildTopBar(canvas);
    controller.Topbar = topBar.GetObject();
    // The settings menu's paytable entry pages through this machine's pictures and texts.
    const std::vector<PaytablePage> pages = PaytablePages(machine);
    installer.machineInfo.PaytableImages = PaytablePictures(pages.size(), palette);
    topBar.ShowPaytable = [images = installer.machineInfo.PaytableImages, pages] {
        auto request = MakeDialog<PaytableDialogData>();
        request->BackgroundImages = images;
        request->Pages = pages;
        request->Show();
    };
    controller.WinningsBarRegular = canvas.Find("BottomBar/Win/Regular");
    controller.WinningsBarFreeSpin = canvas.Find("BottomBar/Win/FreeSpins");
    if (auto* sticky = dynamic_cast<StickyWildMachineManager*>(&controller)) {
        MachineLook::StickyWilds(*canvas.Find("Cabinet"), *sticky, machine, palette);
        sticky->ToatlWinText = reels.TotalWinText;
    }
    MachineLook::RoomSeats(canvas, *canvas.Find("Cabinet"), machine, palette, controller);
    canvas.Get<MachineRoomLayout>()->Decorations = decorations;
    // The top bar and its menu open over the room.
    for (const char* name : {"TopBar", "SettingsTint", "SettingsMenu"})
        if (Object* node = canvas.Find(name))
            node->SetSiblingIndex(static_cast<int>(canvas.Children().size()) - 1);
    FreeSpinStates(root, canvas, palette);
    controller.Cameras = root;
    controller.TabsContainer = canvas.Find("Social/ButtonsBar");
    return *canvas.Find("Cabinet");
}

std::vector<std::string> MachineAddresses() {
    std::vector<std::string> addresses;
    for (const MachineEntry& machine : Machines()) addresses.push_back("Machine" + machine.ServerName);
    return addresses;
}

void RegisterMachines(Scenes& scenes) {
    for (const MachineEntry& machine : Machines())
        scenes.Register("Machine" + machine.ServerName,
                        [name = machine.Name](Object& root) { BuildMachine(root, name); });
}

}  // namespace Quimbel
