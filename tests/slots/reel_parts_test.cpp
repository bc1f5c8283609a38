/*
 * Checks the small parts of a machine one at a time: the sound and wording of a win line, the
 * running lights, the scalers that fit art to the screen, the symbol table and the reading of a
 * machine file. Most tests call one function on values set up by hand and need no engine. The
 * lights and the scalers work over time, so their tests build a small scene and run frames between
 * the measurements.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <set>

#include "platform/engine/draw/image.h"
#include "platform/engine/world/camera.h"
#include "slots/lights/led_light_manager.h"
#include "slots/lines/line_manager.h"
#include "slots/machine/machine_data.h"
#include "slots/machine/machine_file.h"
#include "slots/machine/scalers.h"
#include "tests/platform/engine/engine_fixture.h"
#include "tests/test_support.h"

namespace Quimbel::Testing {
namespace {

using ScreenScalerTest = EngineTest;

// A ways line names grid positions, whose symbols its list holds; a payline names its streak.
TEST(LineSoundTest, AWaysLineSoundsTheSymbolsAtItsPositions) {
    // A clip with nothing but a name, which is enough to tell which one was picked.
    auto clip = [](std::string name) {
        auto made = std::make_shared<AudioClip>();
        made->Name = std::move(name);
        return ClipRef(made);
    };
    MachineAudioData audio;
    audio.SymbolWin = {clip("tiger"), clip("lotus")};
    MachineInfoData info;
    LineManager lines;
    // The manager gets plain pointers to locals of this test, so changing info further down
    // changes what it sees on the next call.
    lines._machineAudio = &audio;
    lines.machineInfo = &info;
    GameServer::Models::SpinLineResultModel line;
    line.Streak = 2;
    line.Symbols = {"gem", "lotus", "tiger", "gem"};
    // As a payline with a streak of 2, the line covers gem and lotus; gem has no clip, so lotus
    // sounds. As a ways line, positions 3 and 2 are gem and tiger, so tiger sounds. With 0 and 9,
    // gem has no clip and 9 is past the four symbols, which leaves no clip.
    line.SymbolIndexes = {3, 2};
    EXPECT_EQ(lines.getLineSound(line)->Name, "lotus") << "the streak's own symbols";
    info.IsWaysMachine = true;
    EXPECT_EQ(lines.getLineSound(line)->Name, "tiger") << "the symbol at the second position";
    line.SymbolIndexes = {0, 9};
    EXPECT_FALSE(lines.getLineSound(line)) << "a position outside the list is passed over";
}

TEST(LineDescriptionTest, EachKindOfWinSaysWhatItWon) {
    using Line = GameServer::Models::SpinLineResultModel;
    struct Case {
        std::int32_t Type;
        std::int64_t Won;
        std::string Text;
    };
    // Amounts are in cents and shown in whole dollars, cut and not rounded: 99,999 gives $999. The
    // line number appears for type 0 alone, and type 9, which has no wording, gives an empty text.
    const Case cases[] = {{0, 123'456, "LINE NUMBER: 7 WON: $1,234"},
                          {1, 0, "FREE SPIN WON!"},
                          {2, 12'345, "SCATTER WON:  $123!"},
                          {3, 0, "BONUS LEVEL FOUND!"},
                          {4, 0, "ROOM BONUS FOUND!"},
                          {5, 99'999, "JACKPOT WON!  $999 "},
                          {9, 100, ""}};
    for (const Case& c : cases) {
        Line line;
        line.LineNumber = 7;
        line.LineType = c.Type;
        line.WinAmount = c.Won;
        EXPECT_EQ(LineManager::Description(line), c.Text) << c.Type;
    }
}

// At time 0 the lights show 0, 1, 0.5 and then 0 again, so the pattern repeats after three. A
// tenth of a second later, light 1 shows the 0.5 that light 2 had.
TEST(CabinetLightsTest, TheRunningLightMovesThreeLevelsAlong) {
    EXPECT_EQ(LedLightManager::RunningLight(0, 0, 4), 0.0f);
    EXPECT_EQ(LedLightManager::RunningLight(0, 1, 4), 1.0f);
    EXPECT_EQ(LedLightManager::RunningLight(0, 2, 4), 0.5f);
    EXPECT_EQ(LedLightManager::RunningLight(0, 3, 4), 0.0f);
    EXPECT_EQ(LedLightManager::RunningLight(0.1f, 1, 4), 0.5f) << "one bulb along every tenth of a second";
}

using InterfaceLightsTest = EngineTest;

// Three levels run along the lights: three lights in a row show all three, and a third of a second
// later each light shows what the next one did.
TEST_F(InterfaceLightsTest, ThreeLevelsRunAlongTheLightsAtThreeStepsASecond) {
    Object& scene = Scene();
    std::vector<Image*> images;
    auto& lights = scene.Add<LightsManager>();
    // Four lights are one more than the pattern's length, so the fourth can show the repeat.
    for (int i = 0; i < 4; ++i) {
        images.push_back(&scene.AddChild(fmt::format("Light{}", i)).Add<Image>());
        lights.lights.emplace_back(*images.back());
    }
    const auto levels = [&] {
        std::vector<float> alphas;
        for (const Image* image : images) alphas.push_back(image->Tint.A);
        return alphas;
    };
    Frames(4);
    const std::vector<float> before = levels();
    // The set leaves the order open: the three levels must all occur, whichever light the run has
    // reached by now.
    EXPECT_EQ(std::set<float>(before.begin(), before.begin() + 3), (std::set<float>{0, 0.5f, 1}));
    EXPECT_EQ(before[3], before[0]);
    // Twenty frames are the third of a second that makes one step, so the whole pattern moves on
    // by one light.
    Frames(20);
    const std::vector<float> after = levels();
    // Stops at the third light, because the fourth has no next one to compare with.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i + 1]) << "light " << i;
}

// The width follows the screen's ratio over 16:9: 2340 / 1080 is 2.1667, and divided by 1.7778 it
// gives 1.21875. The height keeps its scale at a half-height of 5.
TEST(ScalerTest, A16By9BackgroundStretchesToTheScreen) {
    const glm::vec2 same = BackgroundScale({1, 1}, 1920.0f / 1080.0f, 5);
    EXPECT_NEAR(same.x, 1, 1e-5);
    EXPECT_NEAR(same.y, 1, 1e-5);
    const glm::vec2 wide = BackgroundScale({1, 1}, 2340.0f / 1080.0f, 5);
    EXPECT_NEAR(wide.x, 1.21875, 1e-4);
    EXPECT_NEAR(wide.y, 1, 1e-6);
}

// Each scaler on a piece of art of a 2340 x 1080 screen under a camera of half-height 5: what it
// makes of the editor's scale when first enabled, and whether it follows the camera afterwards. A
// hide and show, a later zoom or a new screen size leave the once-only ones alone.
TEST_F(ScreenScalerTest, EachScalerActsWhenFirstEnabledAndOnlyTheBackgroundFollowsTheCamera) {
    struct Case {
        const char* Name;
        // A function for each case, because the component's type is a template argument and can't
        // be stored in the table as a value.
        std::function<void(Object&)> Add;
        glm::vec2 Editor, Expected;
        bool Follows = false;
    };
    // The editor's scale tells the rules apart. By width, 3 is replaced by 1.21875 on both axes;
    // the bonus backdrop multiplies its width, 2 * 1.21875 = 2.4375, and leaves the height of 0.5;
    // with constrainProportions nothing changes.
    const Case cases[] = {
        {"background", [](Object& art) { art.Add<backgroundScaler>(); }, {1, 1}, {1.21875f, 1}, true},
        {"background once", [](Object& art) { art.Add<backgroundScalerZazar>(); }, {1, 1}, {1.21875f, 1}},
        {"by width", [](Object& art) { art.Add<objectScaler>(); }, {3, 3}, {1.21875f, 1.21875f}},
        {"bonus backdrop",
         [](Object& art) { art.Add<DadarevozeDurazBonusLevelScaler>(); },
         {2, 0.5f},
         {2.4375f, 0.5f}},
        {"bonus backdrop, free",
         [](Object& art) { art.Add<ZadadovBonusLevelScaler>(); },
         {1, 1},
         {1.21875f, 1}},
        {"bonus backdrop, proportional",
         [](Object& art) { art.Add<ZadadovBonusLevelScaler>().constrainProportions = true; },
         {1, 1},
         {1, 1}},
    };
    int n = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // Set again on every pass, because the previous case ended on a 1920 x 1080 screen.
        graphics.Pixels = {2340, 1080};
        Object& scene = Scene(fmt::format("Machine{}", n++));
        auto& camera = scene.Add<Camera>();
        Object& art = scene.AddChild("Art");
        art.Scale = each.Editor;
        // Set up as the editor leaves it, before it is first enabled.
        art.SetActive(false);
        // Added while the art is inactive, so the proportional case can set its flag before the
        // scaler acts for the first time.
        each.Add(art);
        art.SetActive(true);
        Frames();
        EXPECT_NEAR(art.Scale.x, each.Expected.x, 1e-4f);
        EXPECT_NEAR(art.Scale.y, each.Expected.y, 1e-4f);
        // A scaler that acted on every enable would multiply again here and give 1.21875 *
        // 1.21875, about 1.485.
        art.SetActive(false);
        Frames();
        art.SetActive(true);
        Frames();
        EXPECT_NEAR(art.Scale.x, each.Expected.x, 1e-4f) << "a second enable applies nothing again";
        EXPECT_NEAR(art.Scale.y, each.Expected.y, 1e-4f);
        // The half-height goes from 5 to 4, a factor of 0.8, so the background becomes 0.975 by
        // 0.8. Had it also taken the new 16:9 ratio, its width would be 0.8.
        camera.OrthographicSize = 4;
        graphics.Pixels = {1920, 1080};
        Frames();
        const glm::vec2 later = each.Follows ? each.Expected * 0.8f : each.Expected;
        EXPECT_NEAR(art.Scale.x, later.x, 1e-4f) << "the zoom followed, the first screen ratio kept";
        EXPECT_NEAR(art.Scale.y, later.y, 1e-4f);
        scene.Destroy();
        Frames();
    }
}

// Ordinals count the entries that are kept. The empty entry and the second cherry drop out, so
// seven has ordinal 2 although it stands at index 4 of the list; an unknown name gives -1.
TEST(SymbolTableTest, BadAndRepeatedEntriesAreDroppedAndLaterOrdinalsMoveDown) {
    SpriteResources table;
    table.Sprites = {SymbolSprite{"cherry"}, std::nullopt, SymbolSprite{"bell"}, SymbolSprite{"cherry"},
                     SymbolSprite{"seven"}};
    EXPECT_EQ(table.GetOrdinal("cherry"), 0);
    EXPECT_EQ(table.GetOrdinal("bell"), 1);
    EXPECT_EQ(table.GetOrdinal("seven"), 2);
    EXPECT_EQ(table.GetOrdinal("plum"), -1);
    EXPECT_EQ(table.GetOrdinalName(2), "seven");
}

// Bad data is logged and padded, so that the machine still plays.
TEST(MachineFileTest, ShortStripsAndLinesOutsideTheGridArePaddedOrSkipped) {
    ScratchFolder folder;
    const auto file = folder.Path() / "machine.json";
    // The stream is a temporary, so the file is written and closed before it is read. Each part
    // holds a mistake: a symbol without a name, an unknown symbol on a strip, a strip shorter than
    // the two rows, a third strip left out, a line using row 5, a line over two reels, and a bet
    // that is not a number.
    std::ofstream(file) << R"({"name": "odd", "server_name": "Odd", "reels": 3, "rows": 2,
        "symbols": [{"name": "a", "emoji": "🍒", "pays": [0, 1, 5]}, {"name": "b", "emoji": "🔔"}, {"nope": 1}],
        "strips": [["a", "b", "zzz", "a"], ["a"]],
        "lines": [[0, 0, 0], [0, 5, 0], [1, 1]],
        "bet_selections": [500, "x", 100]})";
    const auto machine = ReadMachineFile(file);
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->Symbols.size(), 2u);
    ASSERT_EQ(machine->Strips.size(), 3u);
    EXPECT_EQ(machine->Strips[0], (std::vector<std::string>{"a", "b", "a"}));
    // Two is the number of rows. The test asks for enough symbols to fill the reel and leaves open
    // which ones are used as padding.
    EXPECT_GE(machine->Strips[1].size(), 2u);
    EXPECT_GE(machine->Strips[2].size(), 2u);
    EXPECT_EQ(machine->Lines(), 1);
    // The text entry is dropped and the rest sorted upwards.
    EXPECT_EQ(machine->BetSelections, (std::vector<std::int64_t>{100, 500}));
    EXPECT_EQ(machine->ClientName(), "MachineOdd");
    EXPECT_FALSE(ReadMachineFile(folder.Path() / "missing.json"));
}

}  // namespace
}  // namespace Quimbel::Testing
