/*
 * Checks where the mini machines stand and how large they are, first in the functions that give
 * scales and places, then in whole rooms. The table tests compare fixed numbers for each count of
 * machines and class of screen, and the drag test sends pointer events to a strip by hand. The
 * room tests build a machine scene for each window shape, take the screen boxes of cards, cabinet
 * and bars, and compare them in pixels. Lengths given in design units are multiplied by the
 * engine's pixels per unit before they meet those boxes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/models/slot_machine_model.h"
#include "core/screen/screen_ratio_helper.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/world/camera.h"
#include "records/game/models/hourly_models.h"
#include "scenes/machines/machine_scene.h"
#include "slots/lottery/lottery_helper.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_file.h"
#include "slots/machine/scalers.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_container.h"
#include "slots/seats/mini_machine_manager.h"
#include "slots/seats/mini_machine_scaler.h"
#include "tests/journeys/journey_test.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel::Testing {
namespace {

using D = DeviceTypes;

TEST(MiniMachineScalerTest, TheStripsScaleFollowsTheCountOfMiniMachinesAndTheScreensClass) {
    struct Case {
        int N;
        D Device;
        bool SideBar;
        // Empty where the table has no scale for the count and the class, as for seven machines on
        // an Unknown screen.
        std::optional<glm::vec3> Scale;
        float Limit = -1;
        bool UseLimit = false;
    };
    // The three rows with a limit or its flag show that both are needed: 1.3 without the flag
    // leaves 1.05, 1.3 with it gives 1.3, and -1 with it leaves the table's 1.10. The depth is
    // listed too, because it differs from 1 in some rows for two machines.
    const Case cases[] = {
        {2, D::iPhoneX, true, glm::vec3(1.5f, 1.5f, 1)},
        {2, D::iPhoneX, false, glm::vec3(1.7f, 1.7f, 1)},
        {2, D::OnePluse, false, glm::vec3(1.6f, 1.6f, 1)},
        {2, D::Tablet, true, glm::vec3(1.0f, 1.0f, 1)},
        {2, D::Phone, false, glm::vec3(1.25f, 1.25f, 1.1f)},
        {2, D::Unknown, true, glm::vec3(1.1f, 1.1f, 1.1f)},
        {7, D::iPhoneX, false, glm::vec3(1.10f, 1.10f, 1)},
        {9, D::Tablet, true, glm::vec3(0.85f, 0.85f, 1)},
        {8, D::Phone, false, glm::vec3(0.90f, 0.90f, 1)},
        {7, D::OnePluse, true, glm::vec3(0.95f, 0.95f, 1)},
        {7, D::Unknown, true, std::nullopt},
        {4, D::iPhoneX, true, glm::vec3(1.05f, 1.05f, 1)},
        {4, D::iPhoneX, true, glm::vec3(1.05f, 1.05f, 1), 1.3f, false},
        {4, D::iPhoneX, false, glm::vec3(1.3f, 1.3f, 1), 1.3f, true},
        {4, D::iPhoneX, false, glm::vec3(1.10f, 1.10f, 1), -1, true},
        {3, D::Phone, true, glm::vec3(0.78f, 0.78f, 1)},
        {6, D::Phone, false, glm::vec3(0.83f, 0.83f, 1)},
        {1, D::Tablet, false, glm::vec3(0.90f, 0.90f, 1)},
        {0, D::OnePluse, false, glm::vec3(1.0f, 1.0f, 1)},
        {5, D::Unknown, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} on {} {}", c.N, static_cast<int>(c.Device), c.SideBar));
        const auto scale = MiniMachineScaler::StripScale(c.N, c.Device, c.SideBar, c.Limit, c.UseLimit);
        // Whether there is a scale is settled first; the values are read after the empty case is
        // skipped.
        ASSERT_EQ(scale.has_value(), c.Scale.has_value());
        if (!scale) continue;
        EXPECT_FLOAT_EQ(scale->x, c.Scale->x);
        EXPECT_FLOAT_EQ(scale->y, c.Scale->y);
        EXPECT_FLOAT_EQ(scale->z, c.Scale->z);
    }
}

// On a 1920 x 1080 screen the scale is the plain one for its count. Position does not depend on
// the extra width, but the scale does.
TEST(MiniMachineScalerTest, ALotteryMovesTheStripAsideAndGrowsItPastTheArtsWidth) {
    const auto two = MiniMachineScaler::Lottery(2, {1920, 1080});
    EXPECT_EQ(two.Position, glm::vec3(-8, -0.77f, 4.1f));
    EXPECT_EQ(two.Scale, glm::vec3(0.94f));
    const auto wide = MiniMachineScaler::Lottery(5, {2340, 1080});
    // The 420 pixels are what the 2340 wide screen has beyond 1920. The factor is 420 / 1080 + 1,
    // about 1.389, so the width's 0.6 becomes about 0.833 and the depth's 0.7 about 0.972.
    const float k = 420.0f / 1080 + 1;
    EXPECT_EQ(wide.Position, glm::vec3(-6.5f, -0.735f, 4.861f));
    EXPECT_NEAR(wide.Scale.x, 0.6f * k, 1e-5);
    EXPECT_NEAR(wide.Scale.z, 0.7f * k, 1e-5);
    // The art's world units, y up, to the canvas's design units, y down.
    const glm::vec2 place = WorldToDesign(two.Position);
    // A world unit is 72 design units: -8 * 72 = -576, and -0.77 turns into +55.44 because the y
    // axis is flipped.
    EXPECT_FLOAT_EQ(place.x, -576);
    EXPECT_FLOAT_EQ(place.y, 55.44f);
}

// Both machines share one viewport x and differ in height. With the side bar they are 3.57 world
// units apart, as 1.7 + 1.87, and without it 3.07, as 1.7 + 1.37.
TEST(MiniMachineContainerTest, TwoMiniMachinesStandAtTheirScreenClasssPlaces) {
    struct Case {
        D Device;
        bool SideBar;
        float V, First, Second;
    };
    for (const Case& c :
         {Case{D::Tablet, true, 0.20f, 1.7f, -1.87f}, Case{D::Tablet, false, 0.14f, 1.7f, -1.37f},
          Case{D::OnePluse, true, 0.197f, 2.47f, -1.1f}, Case{D::OnePluse, false, 0.19f, 1.7f, -1.37f},
          Case{D::iPhoneX, true, 0.213f, 2.47f, -1.1f}, Case{D::iPhoneX, false, 0.20f, 1.7f, -1.37f},
          Case{D::Phone, true, 0.17f, 1.7f, -1.87f}, Case{D::Unknown, false, 0.135f, 1.7f, -1.37f}}) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.Device), c.SideBar));
        const auto places = MiniMachineContainer::TwoMachinePlaces(c.Device, c.SideBar);
        for (const auto& place : places) EXPECT_FLOAT_EQ(place.ViewportX, c.V);
        EXPECT_FLOAT_EQ(places[0].Height, c.First);
        EXPECT_FLOAT_EQ(places[1].Height, c.Second);
    }
}

using MiniMachineDragTest = EngineTest;

// Three or more mini machines slide under the finger, a world unit of the art for every 200 screen
// pixels, and stop at BlockLeft and BlockRight; two stand still.
TEST_F(MiniMachineDragTest, TheStripFollowsTheFingerAtItsRateBetweenItsBlocks) {
    Object& scene = Scene();
    Object& strip = scene.AddChild("Strip");
    Object& slider = strip.AddChild("Slider");
    for (int i = 0; i < 3; ++i) slider.AddChild(fmt::format("Mini{}", i));
    auto& container = strip.Add<MiniMachineContainer>();
    container.m_slider = slider;
    // BlockLeft is the upper bound of the slider's x and BlockRight the lower one, so the slider
    // moves between 1 and -2.
    container.BlockLeft = 1;
    container.BlockRight = -2;
    ASSERT_TRUE(container.Drags());
    // Plays one whole gesture and returns the slider's place in world units. The slider keeps its
    // place between calls, so each expectation starts from where the last one ended.
    auto drag = [&](float from, float to) {
        PointerEvent event;
        event.PressPosition = {from, 300};
        event.Position = {from, 300};
        container.OnBeginDrag(event);
        event.Position = {to, 300};
        container.OnDrag(event);
        container.OnEndDrag(event);
        return slider.Position.x / DesignUnitsPerWorldUnit;
    };
    EXPECT_NEAR(drag(600, 500), -0.5f, 1e-5f) << "100 pixels to the left";
    EXPECT_NEAR(drag(600, 700), 0, 1e-5f) << "and back, from where it stood";
    // 800 pixels would move it by 4, and the bound stops it at 1. The next drag, of 1200 pixels to
    // the left, would end at 1 - 6 = -5 and stops at -2.
    EXPECT_NEAR(drag(100, 900), 1, 1e-5f) << "held at BlockLeft";
    EXPECT_NEAR(drag(1200, 0), -2, 1e-5f) << "held at BlockRight";
    slider.Children().back()->Destroy();
    // The destroyed child has to leave the slider first, so a frame runs before the count is asked
    // again.
    Frames();
    EXPECT_FALSE(container.Drags()) << "two mini machines stand at their places";
}

// A rectangle on the screen in pixels. Two boxes overlap when they do so on both axes by more than
// half a pixel, which lets neighbours touch: if one ends at 100, another that starts at 99.6 is
// clear of it and one at 99.4 is not.
struct Box {
    glm::vec2 Low, High;
    bool Overlaps(const Box& other) const {
        return Low.x < other.High.x - 0.5f && other.Low.x < High.x - 0.5f && Low.y < other.High.y - 0.5f &&
               other.Low.y < High.y - 0.5f;
    }
};
// Sorts the two corners, so Low is the smaller one on each axis even if a transform turns the
// object round.
Box BoxOf(const Object& object) {
    const glm::vec2 a = object.ToWorld({0, 0}), b = object.ToWorld(object.Size);
    return {glm::min(a, b), glm::max(a, b)};
}

// Hands the helper a running lottery as if the server had answered. The machine list holds the
// server name that the room test sets on the model, and the call comes before the scene is loaded.
void RunningLottery() {
    GameServer::Models::LotteryResponseModel reply;
    reply.LotteryActive = true;
    reply.MachineList = {"TreasureCove"};
    reply.TotalTimeLeftInSecs = 3600;
    reply.TimeTillNextMilestone = 600;
    reply.CurrentReward = 2'450'000;
    reply.NextMilestoneReward = 2'510'000;
    LotteryHelper::Instance().lotteryDataResponse(reply);
}

// Every room, at every window shape the game is played at: the mini machines stand clear of each
// other, of the cabinet and of the bars, wholly on the screen, and their names stay readable.
// Treasure Cove with two, four and eight other seats, with and without a lottery, and every machine
// of the content as its file seats it.
TEST(MiniMachineRoomTest, EveryStripFitsBesideTheCabinetAtEveryScreenShape) {
    struct Room {
        std::string Machine;
        int Seats;  // 0: the file's
        bool Lottery = false;
    };
    // The seats include the player's own, so 3, 5 and 9 leave two, four and eight mini machines.
    std::vector<Room> rooms;
    for (const int seats : {3, 5, 9})
        for (const bool lottery : {false, true}) rooms.push_back({"treasure_cove", seats, lottery});
    for (const std::string& name : MachineFiles::Names()) rooms.push_back({name, 0});
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1560, 720)}) {
        for (const Room& r : rooms) {
            const bool lottery = r.Lottery;
            const int seats = r.Seats;
            SCOPED_TRACE(fmt::format("{}x{}, {} with {} seats{}", size.x, size.y, r.Machine, seats,
                                     lottery ? ", lottery" : ""));
            // A new journey for each room and shape, so no scene or window size carries over from
            // the last one.
            Journey journey({.Size = size});
            if (lottery) RunningLottery();
            journey.App().Project().Get<SlotMachineModel>().MachineServerName = "TreasureCove";
            Scenes& scenes = journey.GetEngine().GetScenes();
            // The room is captured by value, so the stored builder does not depend on the loop's
            // variable.
            scenes.Register("RoomStage", [r](Object& root) { BuildMachineScene(root, r.Machine, r.Seats); });
            scenes.Load("RoomStage", LoadMode::Single);
            journey.WaitFor("RoomStage/Canvas/MiniMachines");
            // The lottery panel comes a moment after the machine.
            journey.Wait(lottery ? 1.8f : 0.1f);
            Object& canvas = journey.Get("RoomStage/Canvas");
            // In pixels, between the top bar and the bottom bar.
            const float ppu = journey.GetEngine().PixelsPerUnit();
            const glm::vec2 screen(size);
            const Box cabinet = BoxOf(journey.Get("RoomStage/Canvas/Cabinet"));
            // The top bar takes 64 design units and the bottom bar 112. At one pixel a unit, a 720
            // pixel high screen would leave the rows from 64 to 608.
            const Box room{{0, 64 * ppu}, {screen.x, screen.y - 112 * ppu}};
            std::vector<Box> cards;
            for (const auto& mini : canvas.Get<BaseMachineManager>()->MiniMachines) {
                const Box card = BoxOf(mini->GetObject());
                EXPECT_GE(card.Low.x, room.Low.x);
                EXPECT_GE(card.Low.y, room.Low.y);
                EXPECT_LE(card.High.x, room.High.x);
                EXPECT_LE(card.High.y, room.High.y);
                EXPECT_FALSE(card.Overlaps(cabinet)) << "mini machine " << mini->SeatIndex;
                // Compares with the cards already collected and then adds this one, so every pair
                // is looked at once and no card is compared with itself.
                for (const Box& other : cards) EXPECT_FALSE(card.Overlaps(other)) << mini->SeatIndex;
                cards.push_back(card);
                // The reels fill their band, centred on the card, and an open seat's lit window covers
                // that band: a small symbol in a wide, empty band looks unfinished.
                Object& look = mini->GetObject();
                const Box band = BoxOf(*look.Find("ReelGround"));
                const Box window = BoxOf(*look.Find("OpenSeat/Window"));
                EXPECT_NEAR(window.Low.x, band.Low.x, 0.5f);
                EXPECT_NEAR(window.High.y, band.High.y, 0.5f);
                EXPECT_NEAR((band.Low.x + band.High.x) * 0.5f, (card.Low.x + card.High.x) * 0.5f, 0.5f);
                const auto& reels = mini->spinManager->reels;
                ASSERT_FALSE(reels.empty());
                const Box symbol = BoxOf(reels.front()->symbols.front()->Art->GetObject());
                const glm::vec2 each = symbol.High - symbol.Low, whole = band.High - band.Low;
                // Each reel holds two symbols more than the rows it shows, so five symbols mean
                // three rows.
                const auto rows = static_cast<float>(reels.front()->symbols.size() - 2);
                // The area of all visible symbols over the area of the band. Symbols of 20 x 20 in
                // three rows on five reels cover 6,000 pixels, which is 0.625 of a band of 120 x
                // 80.
                const float covered =
                    each.x * each.y * rows * static_cast<float>(reels.size()) / (whole.x * whole.y);
                EXPECT_GE(covered, 0.5f) << "of the band of mini machine " << mini->SeatIndex;
                EXPECT_GE(each.y, 13.0f) << "a symbol of mini machine " << mini->SeatIndex << " in pixels";
                // A name of a usual length, on one line.
                Label& name = *mini->UserName;
                name.SetText("Ava Lindqvist");
                // A text wider than its label is drawn smaller to fit, so the size that counts is
                // the reduced one: a label 90 wide and a text measuring 100 give 0.9. The factor
                // never enlarges a short name.
                const float fit = std::min(1.0f, name.GetObject().Size.x / name.Measure().x);
                EXPECT_GE(name.Style.Size * fit * Painter::PixelScale(name.GetObject()).y, 13.0f)
                    << "the name of mini machine " << mini->SeatIndex << " in pixels";
                // The longest result, on one line inside the frame, readable. An open seat hides it:
                // its place is taken in the card's units.
                Label& result = *mini->spinManager->TotalWinText;
                result.SetText("BETTER LUCK NEXT TIME!");
                EXPECT_FALSE(result.Wrap);
                const Object& shown = result.GetObject();
                // The checks below use the position within the parent, measured from the card's
                // centre, so they hold only if the label sits directly on the card.
                ASSERT_EQ(shown.Parent(), &look);
                EXPECT_LE(std::abs(shown.Position.x) + shown.Size.x * 0.5f, look.Size.x * 0.5f - 8)
                    << "inside the frame, with a margin";
                EXPECT_LE(shown.Position.y + shown.Size.y * 0.5f, look.Size.y * 0.5f - 5);
                const float unit = (card.High.x - card.Low.x) / look.Size.x;  // pixels per card unit
                const float drawn = result.Style.Size * std::min(1.0f, shown.Size.x / result.Measure().x);
                // Two columns under a lottery panel on a 4:3 screen have only the panel's width.
                const float least = lottery && seats == 9 && screen.x < screen.y * 1.5f ? 8 : 9.25f;
                EXPECT_GE(drawn * unit, least)
                    << "the result of mini machine " << mini->SeatIndex << " in pixels";
            }
            auto* strip = journey.Get("RoomStage/Canvas/MiniMachines").Get<MiniMachineContainer>();
            const auto* scaler = strip->GetObject().Get<MiniMachineScaler>();
            ASSERT_TRUE(scaler);
            if (!lottery && (seats == 3 || seats == 9)) {
                // The table counts mini machines and the room counts seats, hence the one less.
                const auto wanted = MiniMachineScaler::StripScale(
                    seats - 1, ScreenRatioHelper::GetScreenRatio(), false, -1, false);
                ASSERT_TRUE(wanted);
                EXPECT_FLOAT_EQ(scaler->maxLocalScale.x, wanted->x) << "the table's, by the room's count";
                // The table's value is an upper limit here: the strip may end up smaller to fit
                // the room.
                EXPECT_LE(strip->GetObject().Scale.x, wanted->x + 1e-5f);
            }
            if (seats == 3 && !lottery) {
                // Two stand still, the table's height apart on the screen at the table's scale,
                // or a card and a gap apart where the cards would cover each other.
                EXPECT_FALSE(strip->Drags());
                EXPECT_EQ(strip->BlockLeft, 0);
                EXPECT_EQ(strip->BlockRight, 0);
                const auto& minis = canvas.Get<BaseMachineManager>()->MiniMachines;
                const float apart = minis[1]->GetObject().Position.y - minis[0]->GetObject().Position.y;
                // Positions inside the strip are scaled with it, so the table's 3.07 world units,
                // 221.04 design units, are divided by the scale. At 1.25 this gives about 176.8;
                // at 1.7 it would be about 130, and the minimum of 160 applies.
                EXPECT_NEAR(apart, std::max(3.07f * 72 / scaler->maxLocalScale.x, 160.0f), 0.01f);
                EXPECT_FLOAT_EQ(minis[0]->GetObject().Position.x, minis[1]->GetObject().Position.x);
            }
            if (lottery) {
                EXPECT_TRUE(scaler->LotteryPlace());
                EXPECT_TRUE(strip->LotteryShown()) << "the lottery panel told the strip";
                EXPECT_FLOAT_EQ(strip->m_slider->Scale.x, 0.78f);
                // The strip stands right under the panel, in its middle, not adrift below it, and
                // takes the room there: as wide as the panel or down to the social bar.
                const Box panel = BoxOf(journey.Get("RoomStage/Canvas/Lottery"));
                // Starts from the first card and grows to enclose all of them, so that the strip
                // is judged by what it shows and not by its own size.
                Box left = BoxOf(*strip->m_slider->Children().front());
                for (const auto& child : strip->m_slider->Children()) {
                    const Box card = BoxOf(*child);
                    left = {glm::min(left.Low, card.Low), glm::max(left.High, card.High)};
                }
                EXPECT_GE(left.Low.y, panel.High.y);
                EXPECT_LE(left.Low.y - panel.High.y, 24 * ppu);
                // Compares the sums of the edges, which are twice the centres, so 4 units here
                // allow the centres to be 2 apart.
                EXPECT_NEAR(left.Low.x + left.High.x, panel.Low.x + panel.High.x, 4 * ppu);
                // The bottom bar's 112 units and the social bar's 88 above it make 200 units from
                // the screen's lower edge.
                const float socialTop = screen.y - (112 + 88) * ppu;
                EXPECT_TRUE(left.High.x - left.Low.x >= panel.High.x - panel.Low.x - 2 * ppu ||
                            left.High.y >= socialTop - 2 * ppu)
                    << "the strip ends at " << left.High.y << " of " << socialTop;
            }
        }
    }
}

// A wide screen leaves room beside the cabinet at its full size: a room with strips at both sides
// fills it with two columns a side of larger mini machines, where a narrower screen has one.
TEST(MiniMachineRoomTest, OnAWideScreenTheStripsGrowIntoTheRoomBesideTheCabinet) {
    struct Room {
        float Card = 0, Cabinet = 0;  // the first mini machine's width in design units, the cabinet's scale
    };
    // Builds a room, measures it and returns plain numbers, because the journey and its scene end
    // with the call. It waits for the right-hand strip, so both sides are there before the first
    // card is measured.
    auto room = [](glm::ivec2 size) {
        Journey journey({.Size = size});
        journey.App().Project().Get<SlotMachineModel>().MachineServerName = "TreasureCove";
        Scenes& scenes = journey.GetEngine().GetScenes();
        scenes.Register("RoomStage", [](Object& root) { BuildMachineScene(root, "treasure_cove", 9); });
        scenes.Load("RoomStage", LoadMode::Single);
        journey.WaitFor("RoomStage/Canvas/MiniMachinesRight");
        journey.Wait(0.1f);
        const Box card = BoxOf(*journey.Get("RoomStage/Canvas/MiniMachines/Slider").Children().front());
        // Divided by the pixels per unit, so a larger window alone does not count as a larger
        // card.
        return Room{(card.High.x - card.Low.x) / journey.GetEngine().PixelsPerUnit(),
                    journey.Get("RoomStage/Canvas/Cabinet").Scale.x};
    };
    const Room narrow = room({1280, 720}), wide = room({1560, 720});
    // The first card has to be more than 15 percent wider; a difference from rounding would not
    // do.
    EXPECT_GT(wide.Card, narrow.Card * 1.15f);
    EXPECT_FLOAT_EQ(wide.Cabinet, 1) << "the cabinet keeps its full size";
}

// Through a plain machine's free spins the cabinet zooms towards the reels; the strips stay whole on
// the screen and clear of it, and the pictures round the cabinet show whole or not at all.
TEST(MiniMachineRoomTest, ThroughFreeSpinsTheStripsStayWholeBesideTheZoomedCabinet) {
    // Publishes the zoom request itself, so the layout is tried without playing a spin. Each pass
    // measures at rest, zoomed and after the end.
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1560, 720)}) {
        for (const char* machine : {"ghost_manor", "moon_rocket"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, machine));
            Journey journey({.Size = size});
            Scenes& scenes = journey.GetEngine().GetScenes();
            scenes.Register("RoomStage", [machine](Object& root) { BuildMachineScene(root, machine); });
            scenes.Load("RoomStage", LoadMode::Single);
            journey.WaitFor("RoomStage/Canvas/MiniMachines");
            journey.Wait(0.1f);
            Object& canvas = journey.Get("RoomStage/Canvas");
            const Object& reels = journey.Get("RoomStage/Canvas/Cabinet");
            const float rest = BoxOf(reels).High.y - BoxOf(reels).Low.y;
            const Camera& camera = *journey.Get("RoomStage").Get<Camera>();
            // The request below needs the centre of the cabinet in the camera's world. ToWorld
            // gives the point on the screen, and ScreenToWorld turns it into that world. A smaller
            // half-height shows less of the world and so makes everything larger.
            const glm::vec2 screen(size);
            // As the machine asks for it when a series starts.
            EventsManager::Instance().Publish(
                FreeSpinPayload(camera.ScreenToWorld(reels.ToWorld(reels.Size * 0.5f)),
                                std::abs(screen.x / screen.y - 1.77f) / 0.44f * 0.92f + 3.4f, true));
            // Lets the zoom come to rest, since boxes taken on the way would not be the final
            // ones.
            journey.Wait(1);
            const Box cabinet = BoxOf(reels);
            EXPECT_GT(cabinet.High.y - cabinet.Low.y, rest * 1.1f) << "the cabinet is seen zoomed";
            const float ppu = journey.GetEngine().PixelsPerUnit();
            for (const auto& mini : canvas.Get<BaseMachineManager>()->MiniMachines) {
                const Box card = BoxOf(mini->GetObject());
                EXPECT_GE(card.Low.x, 0) << "mini machine " << mini->SeatIndex;
                EXPECT_GE(card.Low.y, 0);
                EXPECT_LE(card.High.x, screen.x);
                EXPECT_LE(card.High.y, screen.y - 112 * ppu);
                EXPECT_FALSE(card.Overlaps(cabinet)) << "mini machine " << mini->SeatIndex;
                Label& name = *mini->UserName;
                // The size is taken without any shrinking to fit, because the names are left as
                // the scene wrote them.
                EXPECT_GE(name.Style.Size * Painter::PixelScale(name.GetObject()).y, 13.0f);
            }
            for (const auto& art : canvas.Find("Decorations")->Children()) {
                // A picture that would be cut off may be hidden instead, so inactive ones are
                // passed over and the parts of the others have to lie within the screen, give or
                // take half a pixel.
                if (!art->ActiveSelf()) continue;
                for (const auto& part : art->Children()) {
                    const Box box = BoxOf(*part);
                    EXPECT_GE(box.Low.x, -0.5f) << art->Name();
                    EXPECT_GE(box.Low.y, -0.5f);
                    EXPECT_LE(box.High.x, screen.x + 0.5f);
                }
            }
            // The false flag ends the zoom. The point and the size are zero here, and the cabinet
            // still has to return to its height at rest, so that height does not come from the
            // payload.
            EventsManager::Instance().Publish(FreeSpinPayload({0, 0}, 0, false));
            journey.Wait(1);
            EXPECT_NEAR(BoxOf(reels).High.y - BoxOf(reels).Low.y, rest, 0.5f) << "back where it stood";
        }
    }
}

}  // namespace
}  // namespace Quimbel::Testing
