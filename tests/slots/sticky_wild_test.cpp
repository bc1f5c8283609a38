/*
 * Plays the sticky wild machine through spins and free-spin series and checks the money, the marks
 * and the dialogs. A test asks for a spin, steps once so that the request is out, and then answers
 * with made-up outcomes, so the reels stop on known cells. The fixture picks the machine and finds
 * its manager and its grid of marks; jackpots and another seat's spins are published on the
 * EventsManager directly.
 */
#include "core/models/slot_machine_model.h"
#include "slots/machine/sticky_wild_machine_manager.h"
#include "slots/seats/mini_machine_manager.h"
#include "tests/slots/machine_fixture.h"

namespace Quimbel::Testing {
namespace {

class StickyWildTest : public MachineTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the name is in place by then; Grid builds
    // its path from it as well.
    StickyWildTest() { Machine = "MachineDragonPeak"; }
    StickyWildMachineManager& Sticky() const { return *Canvas().Get<StickyWildMachineManager>(); }
    StickyWildGridManager& Grid() const {
        return *journey->Get(Machine + "/Canvas/Cabinet/Stickers").Get<StickyWildGridManager>();
    }
    // A cell is an index into the 15 symbols and must lie from 0 to 14, as the write is unchecked.
    static SpinResultModel WithWilds(std::int64_t won, std::vector<int> cells) {
        SpinResultModel outcome = Outcome(won, std::vector<std::string>(15, "egg"));
        for (int cell : cells) outcome.SymbolsList[cell] = "drake";
        return outcome;
    }
};

// The wilds stay marked through the series, which ends on the machine without a summary and pays
// its whole total once.
TEST_F(StickyWildTest, WildsStayMarkedAndTheSeriesEndsOnTheMachine) {
    const double before = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    SpinResultModel trigger = WithWilds(1'000, {4});
    trigger.IsStickyFS = true;
    Controller().OnSpinRequest(false);
    journey->Step();
    // The trigger marks cell 4; the first free spin repeats it and adds 7, which makes two marks,
    // not three. The wins are 1,000 + 0 + 2,500 = 3,500, shown as $35, and one bet is taken for
    // all three spins.
    Reply(trigger, {WithWilds(0, {4, 7}), WithWilds(2'500, {10})});
    journey->WaitUntil(
        "the trigger's end", [&] { return Controller().InFreeSpin(); }, 10);
    EXPECT_TRUE(Sticky().StickyWilds());
    EXPECT_EQ(Grid().Marked(), 1);
    journey->WaitUntil(
        "two marks", [&] { return Grid().Marked() == 2; }, 10);
    journey->WaitUntil(
        "the series' end", [&] { return !Controller().InFreeSpin(); }, 20);
    journey->Step(3);
    EXPECT_FALSE(DialogShows("FreeSpinSummaryDialog"));
    EXPECT_EQ(Grid().Marked(), 0) << "cleared at the end";
    EXPECT_EQ(journey->Text(Machine + "/Canvas/BottomBar/Win/Regular/Total"), "$35 WON!");
    EXPECT_EQ(Session().Balance(), before - bet + 3'500);
    EXPECT_FALSE(Bets().IsLocked());
}

TEST_F(StickyWildTest, TheJackpotReplyPaysTheSeatCountedFromZeroAndTheBarFollowsTheCrowns) {
    auto& model = journey->App().Project().Get<SlotMachineModel>();
    model.UserPlayerModel.emplace();
    model.UserPlayerModel->SeatID = Seat;
    const double before = Session().Balance();
    GameServer::Models::JackpotResponseModel jackpot;
    jackpot.WonAmount = 5'000'000;
    jackpot.SeatNum = Seat;
    EventsManager::Instance().Publish(jackpot);
    EXPECT_EQ(Session().Balance(), before) << "the seat number itself is someone else's";
    jackpot.SeatNum = Seat - 1;
    EventsManager::Instance().Publish(jackpot);
    EXPECT_EQ(Session().Balance(), before + 5'000'000);

    // The bar is lit from crown 4 on. The list ends with a fall to 1 to show that it also goes
    // dark again.
    for (const auto& [crown, lit] :
         std::vector<std::pair<int, bool>>{{3, false}, {4, true}, {5, true}, {1, false}}) {
        EventsManager::Instance().Publish(BetManager::CrownLevelChange, crown);
        EXPECT_EQ(Sticky().JackpotBar->Tint.R == 1.0f, lit) << crown;
    }
}

// This machine asks no SkipBigWin, shows no big win inside a series, and counts no bonus spins
// among its free spins.
TEST_F(StickyWildTest, BigWinsOnlyOutsideASeriesAndNoBonusSpins) {
    const std::int64_t fullBet = Bets().FullBet();
    Info().SkipBigWin = true;
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(Outcome(fullBet * 50));
    journey->WaitUntil(
        "the big win", [&] { return DialogShows("BigWinDialog"); }, 10);
    UntilAtRest();

    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(Outcome(0), {Outcome(fullBet * 50), Outcome(0)});
    journey->WaitUntil(
        "the series", [&] { return Controller().InFreeSpin(); }, 10);
    // The dialog is looked for at each poll, since it could open and close within the series and a
    // single look at the end would miss it.
    bool big = false;
    journey->WaitUntil(
        "the series' end",
        [&] {
            big = big || DialogShows("BigWinDialog");
            return !Controller().InFreeSpin();
        },
        30);
    EXPECT_FALSE(big) << "no big win inside the series";
    UntilAtRest();

    GameServer::Models::SpinResultResponseModel reply;
    reply.UserID = Session().ID;
    reply.SeatID = Seat;
    reply.SpinResult = Outcome(0);
    // The reply is built by hand to fill BonusWinResults while FreeSpinsResults stays empty: bonus
    // results alone must not start a series.
    reply.BonusWinResults = {Outcome(0), Outcome(0)};
    Controller().OnSpinRequest(false);
    journey->Step();
    EventsManager::Instance().Publish(reply);
    UntilAtRest();
    EXPECT_FALSE(Controller().InFreeSpin());
}

TEST_F(StickyWildTest, AnotherSeatsStickySeriesKeepsItsNormalLookOff) {
    SeatReply(Session().ID + 7, Seat + 1, "Ava");
    journey->Step(2);
    MiniMachineManager& mini = *Controller().MiniMachines.front();
    ASSERT_TRUE(mini.MachineFilled);
    GameServer::Models::SpinResultResponseModel reply;
    reply.UserID = Session().ID + 7;
    reply.SeatID = Seat + 1;
    reply.SpinResult = WithWilds(0, {4});
    reply.SpinResult->IsStickyFS = true;
    reply.FreeSpinsResults = {WithWilds(0, {4}), WithWilds(0, {7})};
    EventsManager::Instance().Publish(reply);
    journey->Step(2);
    // A sticky series takes the normal background away without putting the free-spin one in its
    // place, so the backgrounds do not tell that a series runs; the spin manager does.
    EXPECT_FALSE(mini.NormalBackground->ActiveSelf());
    EXPECT_FALSE(mini.FreeSpinsBackground->ActiveSelf());
    EXPECT_TRUE(mini.spinManager->IsFreeSpin());
}

}  // namespace
}  // namespace Quimbel::Testing
