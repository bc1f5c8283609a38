/*
 * Checks how a machine screen shows the other players at its seats, by loading a scene and
 * publishing the replies a server would send. Replies travel through the EventsManager, a step
 * lets the scene act on them, and the tests then read the room model's map from seat to mini
 * machine and the mini machines themselves. The fixture loads the scene before it seats the
 * player, since an event published earlier would find nobody listening. Name shortening is checked
 * apart, without a scene.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include "platform/services/system/system_bridge.h"

#include "app/application.h"
#include "app/journey.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/net/http/http_client.h"
#include "records/game/models/room_models.h"
#include "records/game/results.h"
#include "scenes/machines/machine_scene.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_manager.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/scripted_http_client.h"

namespace Quimbel {
namespace {

using namespace GameServer::Models;
using GameServer::Response::MessageResponse;
using GameServer::Response::UserActionResponse;

constexpr int Me = 1, Bot = 9000;

PlayerModel Player(int id, int seat, std::string name = "Ava", std::optional<std::string> picture = {}) {
    PlayerModel player;
    player.ID = id;
    player.SeatID = seat;
    player.FullName = std::move(name);
    player.ImageUrlSmall = std::move(picture);
    return player;
}

// A machine of five seats: the player's and four mini machines.
class MiniMachines : public Testing::JourneyTest {
protected:
    void SetUp() override {
        Injector& project = journey->App().Project();
        // The client and the session's ID go in before the scene loads, so whatever the scene
        // resolves from its first frame on finds them there.
        project.BindInstance<HttpClient>(http);
        project.Get<SessionModel>().ID = Me;
        Scenes& scenes = Engine::Current().GetScenes();
        scenes.Register("SeatsStage", [](Object& root) { BuildMachineScene(root, "treasure_cove", 5); });
        scenes.Load("SeatsStage", LoadMode::Single);
        journey->WaitFor("SeatsStage/Canvas/MiniMachines");
        journey->Step();
        controller = journey->Get("SeatsStage/Canvas").Get<BaseMachineManager>();
        room = &project.Get<SlotMachineModel>();
        Sit(Player(Me, 1));
    }
    void Sit(PlayerModel player) {
        TakeSeatResponseModel seat;
        seat.Player = std::move(player);
        EventsManager::Instance().Publish(seat);
        journey->Step();
    }
    void Say(int sender, std::string text) {
        // The sender carries seat 0, which no test fills, so a message can be matched to a mini
        // machine only by the sender's ID or by a seat in its text.
        MessageResponse message;
        message.IsSuccess = true;
        message.Sender = Player(sender, 0);
        message.Message = std::move(text);
        EventsManager::Instance().Publish(message);
        journey->Step();
    }
    MiniMachineManager& Mini(int index) {
        return *journey->Get("SeatsStage/Canvas/MiniMachines/Slider/MiniMachine" + std::to_string(index))
                    .Get<MiniMachineManager>();
    }

    Testing::ScriptedHttpClient http{journey->GetEngine()};
    BaseMachineManager* controller = nullptr;
    SlotMachineModel* room = nullptr;
};

// A name longer than 16 characters keeps its first word and the initials of the others; every blank
// splits, so an empty word, also a last one, stays empty.
TEST(MiniMachineNameTest, LongNamesKeepTheFirstWordAndTheOthersInitials) {
    struct Case {
        std::string Full, Shown;
    };
    // "Anna Maria Lopez" has exactly 16 characters and stays whole, and a single word has nothing
    // to shorten. The initials in the last case are whole letters, not bytes: É and Å take two
    // bytes each in UTF-8.
    for (const Case& each :
         {Case{"Anna Maria Lopez", "Anna Maria Lopez"}, Case{"Anna Maria Lopez S", "Anna M. L. S."},
          Case{"Christopher Alexander Smith", "Christopher A. S."},
          Case{"Anna Maria Lopez Smith ", "Anna M. L. S. "},
          Case{"Christopher  Alexander", "Christopher  A."}, Case{"Maximilianwolfgang", "Maximilianwolfgang"},
          Case{"Zoë Émilie Ångström", "Zoë É. Å."}})
        EXPECT_EQ(MiniMachineManager::ShortName(each.Full), each.Shown) << each.Full;
}

TEST_F(MiniMachines, SeatsTakeTheLowestFreeMiniMachineAndALeavingPlayerFreesTheOneThatShowsThem) {
    SeatStructureResponseModel seats;
    // The player is in the list too. Seat 2 gets mini machine 0 and seat 4 gets 1, so the index
    // follows what is free and can't be worked out from the seat number.
    for (int seat : {1, 2, 4}) seats.UserSeats.push_back({Player(seat == 1 ? Me : Bot + seat, seat), seat});
    EventsManager::Instance().Publish(seats);
    journey->Step();
    // The player's own seat takes none.
    EXPECT_EQ(room->SeatIDToMiniMachine, (std::map<std::int32_t, std::int32_t>{{2, 0}, {4, 1}}));
    EXPECT_EQ(Mini(0).UserId, Bot + 2);
    EXPECT_EQ(Mini(1).SFSSeatIndex, 4);

    // The exit carries no seat: the mini machine that shows the player gives it.
    UserActionResponse exit;
    exit.Action = UserActionResponse::PlayerAction::Exit;
    exit.Player.emplace();
    exit.Player->ID = Bot + 2;
    EventsManager::Instance().Publish(exit);
    journey->Step();
    EXPECT_FALSE(Mini(0).MachineFilled);
    EXPECT_FALSE(room->SeatIDToMiniMachine.contains(2));

    Sit(Player(Bot + 5, 5, "Christopher Alexander Smith"));
    EXPECT_EQ(room->SeatIDToMiniMachine.at(5), 0);
    EXPECT_TRUE(Mini(0).MachineFilled);
    EXPECT_EQ(Mini(0).UserName->Text(), "Christopher A. S.");
}

// A room of a machine with more mini machines may leave its seats behind when its exit is lost.
TEST_F(MiniMachines, ASeatLeftFromABiggerMachineTakesAMiniMachineOfThisOne) {
    // The mini machines here run from 0 to 3, so 6 and 4 both point past the end. The reply names
    // seat 3 alone: its entry moves to 0, and the entry of seat 7 must go.
    room->SeatIDToMiniMachine = {{3, 6}, {7, 4}};
    SeatStructureResponseModel seats;
    seats.UserSeats.push_back({Player(Bot + 3, 3), 3});
    EventsManager::Instance().Publish(seats);
    journey->Step();
    EXPECT_EQ(room->SeatIDToMiniMachine, (std::map<std::int32_t, std::int32_t>{{3, 0}}));
    EXPECT_EQ(Mini(0).UserId, Bot + 3);
}

TEST_F(MiniMachines, ANudgeCountsOnlyWhenItsSeatParsesAndShowsTheSender) {
    Sit(Player(Bot + 2, 2));
    Sit(Player(Bot + 3, 3));
    struct Case {
        int Sender;
        std::string Text;
        bool Shown;
    };
    // Seat 2 is shown by mini machine 0 and seat 3 by 1. A seat that belongs to someone other than
    // the sender is refused, "2x" fails because the whole rest of the text must be a number, and
    // 99999999999 does not fit a 32-bit integer.
    for (const Case& c :
         {Case{Bot + 2, "Nudge_2", true}, Case{Bot + 2, "Nudge_3", false}, Case{Bot + 3, "Nudge_2", false},
          Case{Bot + 2, "Nudge_", false}, Case{Bot + 2, "Nudge_2x", false},
          Case{Bot + 2, "Nudge_99999999999", false}, Case{Me, "Nudge_2", false}}) {
        SCOPED_TRACE(c.Text + " from " + std::to_string(c.Sender));
        const int buzzes = journey->System().Vibrations;
        Say(c.Sender, c.Text);
        EXPECT_EQ(Mini(0).NudgeSign->ActiveSelf(), c.Shown);
        EXPECT_EQ(journey->System().Vibrations - buzzes, c.Shown ? 1 : 0) << "the device buzzes once";
        // Waiting past the sign's time also clears the stage: a sign left up would make the next
        // case look shown.
        journey->Wait(2.2f);
        EXPECT_FALSE(Mini(0).NudgeSign->ActiveSelf());
    }
    // An emoji shows in the sender's bubble for three seconds.
    Say(Bot + 3, "4");
    EXPECT_TRUE(Mini(1).friendMessageBubble->ActiveSelf());
    EXPECT_FALSE(Mini(0).friendMessageBubble->ActiveSelf());
    journey->Wait(3.2f);
    EXPECT_FALSE(Mini(1).friendMessageBubble->ActiveSelf());
}

TEST_F(MiniMachines, ASecondPictureFitsTheBoxAsTheFirstDid) {
    // The address's ending picks the size, 64 by 64 or 400 by 120, so both scale and proportions
    // change from the first picture to the second.
    http.Responder = [](const Testing::ScriptedHttpClient::Sent& sent)
        -> std::optional<Testing::ScriptedHttpClient::Answer> {
        const bool wide = sent.Request.Url.ends_with("wide.svg");
        return Testing::ScriptedHttpClient::Answer{
            .Body = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><rect width="100%" height="100%" fill="#f00"/></svg>)",
                wide ? 400 : 64, wide ? 120 : 64)};
    };
    MiniMachineManager& mini = Mini(0);
    // The box is read before any picture arrives, so that both pictures are measured against the
    // same size even if fitting one changes the object.
    const glm::vec2 box = mini.UserImage->GetObject().Size;
    for (const char* picture : {"https://pictures.invalid/small.svg", "https://pictures.invalid/wide.svg"}) {
        SCOPED_TRACE(picture);
        Sit(Player(Bot + 2, 2, "Ava", picture));
        journey->Wait(0.3f);
        ASSERT_TRUE(mini.UserImage->Picture && mini.UserImage->Picture->Texture);
        // The drawn size is pixels times 100 over PixelsPerUnit. In a box of 100 by 100, say, the
        // wide picture has to come out at 100 by 30: the ratios are 1 and 0.3, and the larger must
        // be 1.
        const glm::vec2 shown =
            mini.UserImage->Picture->NativeSize() * 100.0f / mini.UserImage->Picture->PixelsPerUnit;
        EXPECT_LE(shown.x, box.x + 0.01f);
        EXPECT_LE(shown.y, box.y + 0.01f);
        EXPECT_NEAR(std::max(shown.x / box.x, shown.y / box.y), 1.0f, 0.01f);
    }
}

TEST_F(MiniMachines, AnotherPlayersFreeSpinsRunOnByThemselves) {
    Sit(Player(Bot + 2, 2));
    SpinResultResponseModel spin;
    spin.UserID = Bot + 2;
    spin.SeatID = 2;
    spin.SpinResult.emplace();
    spin.SpinResult->SymbolsList.assign(15, "anchor");
    // No further event is published, so the mini machine has to play both free spins from this one
    // reply.
    spin.FreeSpinsResults.assign(2, *spin.SpinResult);
    EventsManager::Instance().Publish(spin);
    journey->Step();
    SpinManager& reels = *Mini(0).spinManager;
    EXPECT_TRUE(Mini(0).FreeSpinsBackground->ActiveSelf());
    // One flag is not enough: the reels can rest between two spins of a series, and
    // ExitingFreeSpin covers the way out after the last one.
    journey->WaitUntil(
        "the free spins ran",
        [&] { return !reels.IsFreeSpin() && !reels.IsSpinning() && !reels.ExitingFreeSpin; }, 20);
    EXPECT_EQ(reels.freeSpinTotal, 2);
}

}  // namespace
}  // namespace Quimbel
