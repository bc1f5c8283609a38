/*
 * Plays whole machine scenes through a journey and checks what a player would see and hear of
 * them. The spin tests ask the controller for a spin, hand it a prepared reply, wait until it
 * enters the free spins, inspect the scene, and then wait for the end to see the change undone.
 * Scenes are built from the machines' data files, which are found through one shared content
 * folder setting, so a test that points it elsewhere has to put it back. The drawing test needs no
 * scene: it paints symbols onto a small canvas and counts the lit pixels.
 */
#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "lobby/top_bar/lobby_top_bar.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/draw/sdl_graphics.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/world/camera.h"
#include "platform/engine/world/screen.h"
#include "scenes/machines/machine_scene.h"
#include "slots/dialogs/paytable_dialogs.h"
#include "slots/machine/machine_file.h"
#include "slots/reels/reel_symbols.h"
#include "tests/slots/machine_fixture.h"
#include "tests/test_support.h"

namespace Quimbel::Testing {
namespace {

using MachineSceneTest = MachineTest;

// A plain machine, whose free spins zoom the camera where a video machine swaps its background, at
// each of the tour's screen shapes.
class PlainMachineSceneTest : public MachineTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // GetParam is static in googletest, so it can be called here although the parameter base is
    // constructed after MachineTest. The name is set in the constructor because googletest runs
    // SetUp later, and the test builds its object paths from it.
    PlainMachineSceneTest() : MachineTest({.Size = GetParam()}) { Machine = "MachineGhostManor"; }
};

// Takes the player's way in, settings first and then the paytable entry, which has to close the
// settings as it opens the dialog. The symbol pays come first in the dialog, and the pages written
// in the machine's file follow them.
TEST_F(MachineSceneTest, ThePaytableEntryOpensTheMachinesOwnPaytable) {
    auto& bar = *Controller().Topbar->Get<LobbyTopBar>();
    bar.OnSettingsButtonClick();
    journey->Step();
    bar.OnPaytableClick();
    EXPECT_FALSE(bar._isSettingsOpen);
    journey->WaitFor(std::string(DialogRoot) + "/PaytableDialog/Panel");
    journey->Wait(0.7f);
    auto& dialog = *journey->Get(std::string(DialogRoot) + "/PaytableDialog").Get<PaytableDialog>();
    EXPECT_EQ(dialog.PageTitle->Text(), "SYMBOL PAYS");
    // Compares the first line alone. If the text had no line break, find would return npos and
    // substr would give the whole text.
    EXPECT_EQ(dialog.PageText->Text().substr(0, dialog.PageText->Text().find('\n')),
              "🔱   5: 2,500x   4: 500x   3: 100x")
        << "the most valuable symbol first, with its pays";
    ASSERT_TRUE(dialog.Background->Picture);
    EXPECT_EQ(dialog.Background->Picture, Info().PaytableImages.front()) << "the machine's own picture";
    EXPECT_TRUE(dialog.NextButton->GetObject().ActiveSelf()) << "the machine's pages are paged through";
    while (dialog.PageTitle->Text() == "SYMBOL PAYS") dialog.OnNext();
    // The symbol pays may take more than one page, so the loop turns pages until the title changes
    // instead of counting on a fixed number.
    EXPECT_EQ(dialog.PageTitle->Text(), "WILD TRIDENT") << "then the file's own pages";
}

// Measures the scene at rest, during the series and after it. The camera is held by reference and
// read anew each time, while the values at rest are copied, so the last checks compare against the
// state before the spin.
TEST_P(PlainMachineSceneTest, FreeSpinsZoomOntoTheWholeReelWindowAndHideTheTabsUntilTheirEnd) {
    const Camera& camera = *journey->Get(Machine).Get<Camera>();
    const float before = camera.OrthographicSize;
    const glm::vec2 screen(Screen::Size());
    struct Box {
        glm::vec2 Low, High;
    };
    // Gives the corners of a node under the canvas as they are on the screen at the moment of the
    // call. The result is a snapshot, so it has to be asked for again after the camera moves.
    auto box = [&](const std::string& path) {
        const Object& node = journey->Get(Machine + "/Canvas/" + path);
        return Box{node.ToWorld({0, 0}), node.ToWorld(node.Size)};
    };
    const float restHeight = box("Cabinet/Window").High.y - box("Cabinet/Window").Low.y;
    Controller().OnSpinRequest(false);
    journey->Step();
    // The spin itself wins nothing and carries three free spins that win nothing either. That is
    // why the total at the end is the consolation text and not a sum.
    Reply(Outcome(0), {Outcome(0), Outcome(0), Outcome(0)});
    journey->WaitUntil(
        "the series", [&] { return Controller().InFreeSpin(); }, 10);
    // InFreeSpin turns true before the zoom and the fading of the tabs have run, so they get time
    // to finish before anything is measured.
    journey->Wait(0.8f);
    const Object& tabs = journey->Get(Machine + "/Canvas/Social/ButtonsBar");
    EXPECT_EQ(tabs.Alpha, 0) << "chat and tournaments hidden through the series";
    EXPECT_FALSE(tabs.InputEnabled);
    // The half-height grows with the distance of the screen's ratio from 1.77. For 1280x720 it is
    // about 0.008 / 0.44 * 0.92 + 3.4 = 3.416, for 1024x768 about 4.313 and for 1560x720 about
    // 4.229.
    EXPECT_NEAR(camera.OrthographicSize, std::abs(screen.x / screen.y - 1.77f) / 0.44f * 0.92f + 3.4f, 1e-3f);
    const Box window = box("Cabinet/Window"), title = box("Title");
    // Screen y grows downwards, so the low corner of the bottom bar is its upper edge and the
    // window's high corner is its lower one.
    const float barTop = box("BottomBar").Low.y;
    EXPECT_GT(window.High.y - window.Low.y, restHeight * 1.1f) << "the reels are seen zoomed";
    EXPECT_LE(window.High.y, barTop) << "the bottom row above the bottom bar";
    EXPECT_GE(title.Low.y, 0) << "the title whole";
    for (const Box& whole : {window, title}) {
        EXPECT_GE(whole.Low.x, 0);
        EXPECT_LE(whole.High.x, screen.x);
    }
    EXPECT_EQ(journey->Get(Machine).Get<Animator>()->State(), "FreeSpin");

    journey->WaitUntil(
        "the series' end", [&] { return !Controller().InFreeSpin(); }, 30);
    journey->Wait(0.8f);
    EXPECT_EQ(Reels().TotalWinText->Text(), "BETTER LUCK NEXT TIME!") << "a series that won nothing";
    EXPECT_FLOAT_EQ(camera.OrthographicSize, before);
    EXPECT_NEAR(box("Cabinet/Window").High.y - box("Cabinet/Window").Low.y, restHeight, 0.5f);
    EXPECT_EQ(tabs.Alpha, 1);
    EXPECT_TRUE(tabs.InputEnabled);
}

// The shapes are 16:9, 4:3 and a wide 13:6, so the zoom is tried near its reference ratio and on
// both sides of it. The generator names the cases like 1280x720, without characters that
// googletest refuses in a test name.
INSTANTIATE_TEST_SUITE_P(EveryScreenShape, PlainMachineSceneTest,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768},
                                           glm::ivec2{1560, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// Treasure Cove is a video machine: its free spins swap the background, over the whole screen and
// behind the cabinet, even where the scene had put it elsewhere.
class VideoMachineSceneTest : public MachineTest {
protected:
    // Registers a scene of its own under the name the test looks up. The builder shifts the
    // background to (300, 200) after the scene is built, so it can cover the screen later only if
    // starting the free spins moves it back.
    VideoMachineSceneTest() {
        Machine = "VideoStage";
        journey->GetEngine().GetScenes().Register(Machine, [](Object& root) {
            BuildMachineScene(root, "treasure_cove");
            root.Find("Canvas/FreeSpinBackground")->Position = {300, 200};
        });
    }
};

TEST_F(VideoMachineSceneTest, FreeSpinsShowTheirBackgroundOverTheWholeScreen) {
    // The reference is taken while the background is still inactive and stays in use through the
    // whole test.
    Object& background = journey->Get(Machine + "/Canvas/FreeSpinBackground");
    EXPECT_FALSE(background.ActiveSelf());
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(Outcome(0), {Outcome(0), Outcome(0)});
    journey->WaitUntil(
        "the series", [&] { return Controller().InFreeSpin(); }, 10);
    journey->Step();
    // ActiveInHierarchy also needs every ancestor to be active, which is what makes the picture
    // visible; ActiveSelf would look at the object's own flag alone.
    ASSERT_TRUE(background.ActiveInHierarchy());
    const glm::vec2 screen(Screen::Size());
    const glm::vec2 low = background.ToWorld({0, 0}), high = background.ToWorld(background.Size);
    EXPECT_NEAR(low.x, 0, 1);
    EXPECT_NEAR(low.y, 0, 1);
    EXPECT_NEAR(high.x, screen.x, 1);
    EXPECT_NEAR(high.y, screen.y, 1);
    // A lower sibling index is drawn earlier, so the cabinet is painted over the background.
    EXPECT_LT(background.SiblingIndex(), journey->Get(Machine + "/Canvas/Cabinet").SiblingIndex());
    journey->WaitUntil(
        "the series' end", [&] { return !Controller().InFreeSpin(); }, 30);
    EXPECT_FALSE(background.ActiveSelf());
}

// A data file in the content is a machine: no list names it.
TEST_F(MachineSceneTest, ADataFileIsEnoughForANewMachine) {
    // Copies an existing machine's file under new names into an empty content folder, so whatever
    // differs from the source machine comes from the three changed fields.
    ScratchFolder content;
    const auto folder = content.Path() / "machines" / "night_owl";
    std::filesystem::create_directories(folder);
    nlohmann::json file =
        nlohmann::json::parse(std::ifstream(ContentFolder() / "machines" / "ghost_manor" / "machine.json"));
    file["name"] = "night_owl";
    file["server_name"] = "NightOwl";
    file["title"] = "Night Owl";
    std::ofstream(folder / "machine.json") << file.dump();
    MachineFiles::SetContentFolder(content.Path());
    Scenes& scenes = journey->GetEngine().GetScenes();
    RegisterMachines(scenes);
    // The setting goes back before the assertion, because a failing ASSERT leaves the test at once
    // and would leave the scratch folder set for later tests. It is switched again below for the
    // load, which builds the scene.
    MachineFiles::SetContentFolder(ContentFolder());
    ASSERT_TRUE(scenes.Has("MachineNightOwl"));
    MachineFiles::SetContentFolder(content.Path());
    scenes.Load("MachineNightOwl", LoadMode::Single);
    journey->Step(3);
    MachineFiles::SetContentFolder(ContentFolder());
    EXPECT_EQ(journey->Text("MachineNightOwl/Canvas/Title/Text"), "Night Owl");
    const auto& info = journey->Get("MachineNightOwl").GetInjector().Get<MachineInfoData>();
    EXPECT_NE(info.BonusGame, nullptr) << "the bonus game of the kind the file names";
}

TEST_F(MachineSceneTest, TheBackKeyLeadsToTheLobby) {
    Session().IsLoggedInToSmartfox = true;
    Session().IsLoginFlowFinished = true;
    journey->Back();
    // Both conditions count: the lobby has to be there and the machine gone, so a lobby loaded
    // beside the machine does not pass.
    journey->WaitUntil(
        "the lobby", [&] { return journey->Find("Lobby") && !journey->Find(Machine); }, 5);
}

// A machine is prepared with a symbol in every cell, its own reels' and its mini machines', so that
// the frames after its start find the symbols' pictures made.
TEST_F(MachineSceneTest, EveryReelCellShowsASymbolWhileTheSceneIsPrepared) {
    for (const std::string machine : {"MachineLuckyFruits", "MachineDragonPeak"}) {
        SCOPED_TRACE(machine);
        auto load = journey->GetEngine().GetScenes().Load(machine, LoadMode::Additive, false);
        journey->Step();
        ASSERT_TRUE(load->Scene);
        int cells = 0;
        // A std::function and not an auto lambda, because the visitor calls itself for the
        // children.
        const std::function<void(const Object&)> visit = [&](const Object& object) {
            if (const auto* cell = object.Get<reelSymbols>()) {
                ++cells;
                // A cell shows its symbol either as a sprite on an active object or as text in
                // Art; one of the two is enough.
                const bool drawn = cell->baseSprite && cell->baseSprite->GetObject().ActiveSelf();
                EXPECT_TRUE(drawn || !cell->Art->Text().empty()) << object.Path();
            }
            for (const auto& child : object.Children()) visit(*child);
        };
        visit(*load->Scene);
        EXPECT_GT(cells, 30) << "the mini machines' too";
        journey->GetEngine().GetScenes().Unload(*load->Scene);
        journey->Step();
    }
}

// A symbol drawn by its data file shows on the reel: its drawing covers a fair share of the cell, as
// the rasteriser reads it (gradient ends in plain numbers would be user units and leave it bare).
TEST(MachineArtTest, EverySymbolDrawingInTheContentShowsOnTheReel) {
    // The cell has 100 * 100 = 10,000 pixels, so a drawing passes with more than 1,000 lit ones.
    const glm::ivec2 cell{100, 100};
    MachineFiles::SetContentFolder(ContentFolder());
    int drawings = 0;
    for (const std::string& name : MachineFiles::Names()) {
        const auto machine = ReadMachineFile(ContentFolder() / "machines" / name / "machine.json");
        ASSERT_TRUE(machine) << name;
        for (const MachineSymbolEntry& symbol : machine->Symbols) {
            if (symbol.Svg.empty()) continue;
            ++drawings;
            SdlGraphics graphics(cell);
            // On a black ground any bright pixel must come from the drawing.
            graphics.Clear(Color::Hex(0x000000));
            const TextureRef picture = graphics.Svg(symbol.Svg, cell, Making::Now);
            ASSERT_TRUE(picture) << name << " " << symbol.Name;
            graphics.Draw(*picture, {.Center = glm::vec2(cell) * 0.5f, .Size = glm::vec2(cell)},
                          {1, 1, 1, 1});
            graphics.Present();
            ScratchFolder folder;
            ASSERT_TRUE(graphics.SavePng(folder.Path() / "cell.png"));
            SDL_Surface* loaded = IMG_Load((folder.Path() / "cell.png").c_str());
            ASSERT_NE(loaded, nullptr);
            // The file may load in another pixel layout. Converting to ARGB8888 gives 32 bits a
            // pixel with red, green and blue at the shifts used below; the result is a new
            // surface, so both have to be freed.
            SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            int marked = 0;
            for (int y = 0; y < shot->h; ++y)
                for (int x = 0; x < shot->w; ++x) {
                    // The pitch is in bytes, and dividing by 4 turns it into pixels. With a pitch
                    // of 400, pixel (5, 2) is at 2 * 400 / 4 + 5 = 205.
                    const Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
                    // A pixel counts when its brightest channel is above 40: (200, 10, 10) does,
                    // (30, 40, 20) does not.
                    marked += std::max({p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff}) > 40 ? 1 : 0;
                }
            SDL_FreeSurface(shot);
            EXPECT_GT(marked, cell.x * cell.y / 10) << name << " " << symbol.Name << " draws almost nothing";
        }
    }
    // Without this the test would pass when no machine had a drawing to check.
    EXPECT_GT(drawings, 0) << "the classic machine's blank stop is a drawing";
}

// Every clip that a machine plays is there, whatever its data file names.
TEST_F(MachineSceneTest, EveryMachinesSoundsAreThere) {
    for (const std::string& address : MachineAddresses()) {
        journey->GetEngine().GetScenes().Load(address, LoadMode::Single);
        journey->Step(2);
        const auto& audio = journey->Get(address).GetInjector().Get<MachineAudioData>();
        for (const ClipRef& clip :
             {audio.BackgroundMusicLoop, audio.FreeSpinMusic, audio.FreeSpinOverMusic, audio.IntroMusic,
              audio.BigWinEffect, audio.CollectCoins, audio.DecreaseBet, audio.IncreaseBet, audio.SpinClick,
              audio.AnticipationSound})
            EXPECT_TRUE(clip) << address;
        EXPECT_FALSE(audio.ReelStopEffect.empty()) << address;
        EXPECT_EQ(audio.RegualrWinEffects.size(), 2u) << address;
    }
}

}  // namespace
}  // namespace Quimbel::Testing
