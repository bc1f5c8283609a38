#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "slots/dialogs/idle_dialogs.h"
#include "slots/machine/machine_data.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"
#include "tests/slots/machine_fixture.h"
#include "tests/support/fault_guard.h"

// The machine's rules over time: the reels landing what the server sent however the stop comes, the
// requests a busy machine ignores, the top bar back after every series, and the idle prompts.
namespace Quimbel::Testing {
namespace {

const std::string Prompt = std::string(DialogRoot) + "/StillPlayingDialog";

class MachineRulesTest : public MachineTest {
protected:
    // What each reel shows from top to bottom, by symbol name.
    std::vector<std::string> Landed() const {
        std::vector<std::string> grid;
        for (const auto& reel : Reels().reels) {
            std::vector<const reelSymbols*> rows;
            for (const auto& cell : reel->symbols)
                if (cell->ReelHeightIndex >= 1 && cell->ReelHeightIndex <= 3) rows.push_back(cell.Get());
            std::ranges::sort(rows, {}, &reelSymbols::ReelHeightIndex);
            for (const reelSymbols* cell : rows)
                grid.push_back(cell->reelSymbolSprites->GetOrdinalName(cell->ordinal));
        }
        return grid;
    }
    // Long stretches of idle time in the longest frames the engine takes.
    void Idle(float seconds) {
        for (int frame = 0; frame * 0.05f < seconds; ++frame) journey->GetEngine().Frame(0.05f);
    }
    bool Prompted() const { return journey->Shows(Prompt); }
    StillPlayingDialog& PromptDialog() const { return *journey->Get(Prompt).Get<StillPlayingDialog>(); }
};

// The reels land exactly the outcome, reel by reel and row by row, whenever it comes and however the
// player stops them; a name the machine does not know lands one of its own symbols.
TEST_F(MachineRulesTest, TheReelsLandTheOutcomeWheneverItComesAndHoweverTheyAreStopped) {
    const std::vector<std::string> grid = {"anchor",  "crown",  "gem",     "compass", "map",
                                           "octopus", "parrot", "trident", "shell",   "gem",
                                           "crown",   "anchor", "map",     "shell",   "parrot"};
    struct Case {
        const char* Name;
        float ReplyAfter;
        bool StopFirst, StopInPullUp, SpinAgain;
    };
    for (const Case& each :
         {Case{"in time", 0.1f, false, false, true}, Case{"late", 3.0f, false, false, false},
          Case{"stopped in the pull-up", 0.02f, false, true, false},
          Case{"stopped before it came", 0.5f, true, false, false}}) {
        SCOPED_TRACE(each.Name);
        Controller().OnSpinRequest(false);
        journey->Wait(each.ReplyAfter);
        if (each.StopFirst) Controller().OnStopSpin(false);
        Reply(Outcome(0, grid));
        journey->Step();
        if (each.StopInPullUp) Controller().OnStopSpin(false);
        if (each.SpinAgain) {
            journey->Wait(1.2f);
            Reels().StartSpin();  // while the reels land: changes nothing
            for (const auto& reel : Reels().reels) reel->Spin();
        }
        UntilAtRest();
        EXPECT_EQ(Landed(), grid);
    }
    ExpectFaults();
    std::vector<std::string> unknown = grid;
    unknown[4] = "kraken";
    Play(Outcome(0, unknown));
    const std::vector<std::string> landed = Landed();
    EXPECT_NE(landed[4], "kraken");
    EXPECT_FALSE(landed[4].empty()) << "a symbol of the machine's own";
}

// Anticipation reels spin on for the anticipation time each, and every reel after them waits as
// long as the last of them.
TEST_F(MachineRulesTest, AnticipationHoldsItsReelsAndTheReelsAfterThem) {
    auto stopTimes = [&](SpinResultModel outcome) {
        std::vector<float> at(Reels().reels.size(), -1);
        Controller().OnSpinRequest(false);
        journey->Step();
        Reply(std::move(outcome));
        for (float t = 0; t < 30 && std::ranges::count(at, -1.0f) > 0; t += Journey::FrameSeconds) {
            journey->Step();
            for (std::size_t i = 0; i < at.size(); ++i)
                if (at[i] < 0 && Reels().reels[i]->Idle()) at[i] = t;
        }
        UntilAtRest();
        return at;
    };
    const std::vector<float> plain = stopTimes(Outcome(0));
    auto near = Outcome(0);
    near.StartAnticipation = 2;
    near.EndAnticipation = 3;
    const std::vector<float> held = stopTimes(near);
    const float extra = Reels().anticipationTime;
    const float expected[] = {0, 0, extra, 2 * extra, 2 * extra};
    ASSERT_EQ(held.size(), std::size(expected));
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_NEAR(held[i] - plain[i], expected[i], 0.35f) << "reel " << i;
}

// Each reel's stop sounds at half volume on the player's reels and barely on a mini machine's.
TEST_F(MachineRulesTest, ReelStopsSoundLoudOnThePlayersReelsAndQuietOnAMiniMachine) {
    const auto& stops = Canvas().GetInjector().Get<MachineAudioData>().ReelStopEffect;
    ASSERT_FALSE(stops.empty());
    std::vector<float> volumes;
    EventsManager::Instance().Subscribe<AudioRequestPayload>(
        "SoundManager/PlayAudio", [&](const AudioRequestPayload& sound) {
            if (std::ranges::find(stops, sound.Clip) != stops.end())
                volumes.push_back(sound.VolumeMultiplyer);
        });
    Play(Outcome(0));
    EXPECT_EQ(volumes, std::vector<float>(Reels().reels.size(), 0.5f));

    volumes.clear();
    SeatReply(Session().ID + 7, Seat + 1, "Ava");
    journey->Step(2);
    GameServer::Models::SpinResultResponseModel reply;
    reply.UserID = Session().ID + 7;
    reply.SeatID = Seat + 1;
    reply.SpinResult = Outcome(0);
    EventsManager::Instance().Publish(reply);
    journey->Wait(6);
    ASSERT_FALSE(volumes.empty());
    EXPECT_TRUE(std::ranges::all_of(volumes, [](float volume) { return volume == 0.02f; }));
}

// A request is ignored while the machine is busy: nothing is debited and nothing is sent.
TEST_F(MachineRulesTest, ARequestIsIgnoredWhileASpinEndIsHeldFreeSpinsRunOrABonusShows) {
    const double bet = static_cast<double>(Bets().FullBet());
    auto ignored = [&](const char* when) {
        const double before = Session().Balance();
        Controller().OnSpinRequest(false);
        EXPECT_EQ(Session().Balance(), before) << when;
        EXPECT_FALSE(Controller().WaitingForReply()) << when;
    };
    // A spin end held by a room bonus.
    Controller().IsRoomBonusMachine = true;
    Controller().OnSpinRequest(false);
    journey->Step();
    EventsManager::Instance().Publish("RoomBonusStart", true);
    Reply(Outcome(0));
    journey->WaitUntil("the reels' stop", [&] { return !Reels().IsSpinning(); });
    journey->Step(2);
    ignored("a held spin end");
    EventsManager::Instance().Publish("RoomBonusClearComplete", true);
    UntilAtRest();

    // A bonus level, paid after a pause on a machine without a game of its own.
    auto bonus = Outcome(0);
    bonus.TotalBonusLevel = 50'000;
    const double before = Session().Balance();
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(bonus);
    journey->WaitUntil("the reels' stop", [&] { return !Reels().IsSpinning(); });
    journey->Step(2);
    ignored("a bonus level");
    UntilAtRest();
    EXPECT_EQ(Session().Balance(), before - bet + 50'000);

    // Free spins.
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(Outcome(0), {Outcome(0), Outcome(0)});
    journey->WaitUntil("the series", [&] { return Controller().InFreeSpin(); });
    ignored("free spins");
    UntilAtRest();

    // An auto-spin whose next request is on its way finds auto-spin off when it fires.
    Controller().OnAutoSpin();
    journey->Step();
    Reply(Outcome(0));
    journey->WaitUntil("the spin's end", [&] { return Controller().AtRest(); });
    Controller().StopAutoSpin();
    journey->Wait(2);
    EXPECT_FALSE(Controller().WaitingForReply());
}

// Whatever hid the top bar and the tabs inside a series, its end shows them: on a video machine,
// which keeps them through free spins, and after a sticky-wild series.
class SeriesEndTest : public MachineRulesTest, public ::testing::WithParamInterface<const char*> {
protected:
    SeriesEndTest() { Machine = GetParam(); }
};

TEST_P(SeriesEndTest, TheTopBarAndTabsComeBackWhenTheSeriesEnds) {
    Controller().IsRoomBonusMachine = true;
    const bool sticky = Machine == "MachineDragonPeak";
    const std::vector<std::string> grid(15, sticky ? "egg" : "anchor");
    SpinResultModel trigger = Outcome(0, grid);
    trigger.IsStickyFS = sticky;
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(trigger, {Outcome(0, grid), Outcome(0, grid)});
    journey->WaitUntil("the series", [&] { return Controller().InFreeSpin(); });
    // A room bonus inside the series hides them; its clear leaves them to the series.
    EventsManager::Instance().Publish("RoomBonusStart", true);
    journey->Step();
    EventsManager::Instance().Publish("RoomBonusClearComplete", true);
    journey->Step();
    const Object& topBar = *Controller().Topbar;
    const Object& tabs = journey->Get(Machine + "/Canvas/Social/ButtonsBar");
    EXPECT_FALSE(topBar.ActiveSelf());
    journey->WaitUntil(
        "the series' end", [&] { return !Controller().InFreeSpin(); }, 30);
    journey->Step();
    EXPECT_TRUE(topBar.ActiveSelf());
    EXPECT_EQ(tabs.Alpha, 1);
    EXPECT_TRUE(tabs.InputEnabled);
}

INSTANTIATE_TEST_SUITE_P(VideoAndSticky, SeriesEndTest,
                         ::testing::Values("MachineTreasureCove", "MachineDragonPeak"),
                         [](const auto& info) { return std::string(info.param).substr(7); });

// A player who closes each prompt sees it 120 s after the last request, again 60 s after closing
// it, and is back in the lobby, with the welcome-back, 60 s after closing the second.
TEST_F(MachineRulesTest, TwoClosedPromptsThenTheLobbyWithTheWelcomeBack) {
    Play(Outcome(0));
    Idle(110);
    EXPECT_FALSE(Prompted());
    Idle(12);
    ASSERT_TRUE(Prompted());
    PromptDialog().OnCloseButton();
    Idle(55);
    EXPECT_FALSE(Prompted());
    Idle(8);
    ASSERT_TRUE(Prompted());
    PromptDialog().OnCloseButton();
    Idle(55);
    EXPECT_TRUE(journey->Find(Machine));
    Idle(8);
    journey->WaitUntil("the lobby", [&] { return journey->Find("Lobby") && !journey->Find(Machine); });
    journey->WaitFor(std::string(DialogRoot) + "/WelcomeBackDialog");
}

// A bonus level adds 45 s to the idle time, and the prompt's spin-now answer ends the level from
// outside, prize and all.
class IdleBonusTest : public MachineRulesTest {
protected:
    IdleBonusTest() { Machine = "MachineGhostManor"; }
};

TEST_F(IdleBonusTest, ABonusLevelAddsTimeAndThePromptsAnswerEndsIt) {
    const double before = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    auto outcome = Outcome(0, std::vector<std::string>(15, "bat"));
    outcome.TotalBonusLevel = 1'250'000;
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(outcome);
    journey->WaitFor(Machine + "/Canvas/HauntedHouse/Intro/Start", 10);
    Idle(145);
    EXPECT_FALSE(Prompted()) << "no prompt at 120 s";
    Idle(25);
    ASSERT_TRUE(Prompted());
    PromptDialog().OnSpinNowButtonClick();
    UntilAtRest();
    EXPECT_EQ(Session().Balance(), before - bet + 1'250'000);
    EXPECT_FALSE(journey->Shows(Machine + "/Canvas/HauntedHouse"));
}

}  // namespace
}  // namespace Quimbel::Testing
