/*
 * Checks how the bet panel picks, locks and limits its steps, and where the ladder of steps comes
 * from. A full bet is a step times the machine's lines, and the panel reacts to a new balance on
 * the next step of the journey. The provider test needs no machine and reads the ladders directly.
 */
#include "core/models/slot_machine_model.h"
#include "slots/bets/bets_data_provider.h"
#include "tests/slots/machine_fixture.h"

namespace Quimbel::Testing {
namespace {

using BetPanelTest = MachineTest;

// Treasure Cove has 20 lines; the panel starts at the highest bet whose full bet is under half the
// balance, and only ever lowers it by itself.
TEST_F(BetPanelTest, TheBetStaysUnderHalfTheBalance) {
    struct Case {
        double Balance;
        std::int64_t FullBet;
    };
    // The balances fall from case to case, as the panel does not climb back by itself. For 100,000
    // the full bet must stay under 50,000: 2,000 × 20 = 40,000 fits. For 900 no step fits, so the
    // bet rests on 100.
    for (const Case c :
         {Case{10'000'000, 50'000LL * 20}, Case{100'000, 2'000LL * 20}, Case{900, 100LL * 20}}) {
        Session().SetBalance(c.Balance);
        journey->Step();
        EXPECT_EQ(Bets().FullBet(), c.FullBet) << c.Balance;
    }
    Session().SetBalance(100'000'000);
    journey->Step();
    EXPECT_EQ(Bets().FullBet(), 100 * 20) << "a win does not raise the bet";
    Bets().MaximaizeBet();
    EXPECT_EQ(Bets().FullBet(), 50'000 * 20);
    // The label shows hundredths as whole units: a full bet of 1,000,000 reads "10,000".
    EXPECT_EQ(journey->Text(std::string(Machine) + "/Canvas/BottomBar/Bet/Total/Amount"), "10,000");
}

TEST_F(BetPanelTest, LockedWhileASpinRunsAndTheButtonsFollowTheLadder) {
    Session().SetBalance(100'000);
    journey->Step();
    // On the lowest step only raising is possible, and the spin request then locks both raising
    // and spinning.
    Bets().MinimizeBet();
    EXPECT_FALSE(Bets().LowerBetButton->Interactable());
    EXPECT_TRUE(Bets().RaiseBetButton->Interactable());
    Controller().OnSpinRequest(false);
    EXPECT_TRUE(Bets().IsLocked());
    EXPECT_FALSE(Bets().RaiseBetButton->Interactable());
    EXPECT_FALSE(Bets().SpinButton->Interactable());
    Reply(Outcome(0));
    journey->Step();
    EXPECT_TRUE(Bets().StopButton->GetObject().ActiveSelf()) << "the stop is offered once the outcome is in";
    EXPECT_FALSE(Bets().SpinButton->GetObject().ActiveSelf());
    UntilAtRest();
    EXPECT_TRUE(Bets().SpinButton->Interactable());
    EXPECT_FALSE(Bets().StopButton->GetObject().ActiveSelf());
}

// The bet rooms cut the ladder to the chosen room's range, which ends before the next room's first step.
TEST_F(BetPanelTest, BetRoomsCutTheLadder) {
    // The balance is large enough that only the room's range limits the steps.
    Session().SetBalance(1e12);
    Info().IsBetSelectMachine = true;
    // Each entry is a room's first step times 9. Room 0 starts at 200 and stops before 1,000,
    // leaving 200 and 500. Room 2 is the last one, so it runs from 20,000 to the top of the
    // ladder.
    Info().BetSelections = {200LL * 9, 1'000LL * 9, 20'000LL * 9};
    journey->App().Project().Get<SlotMachineModel>().SelectedBetIndex = 0;
    Bets().UpdateBetSteps();
    EXPECT_EQ(Bets().BetSteps(), (std::vector<std::int64_t>{200, 500}));
    journey->App().Project().Get<SlotMachineModel>().SelectedBetIndex = 2;
    Bets().UpdateBetSteps();
    EXPECT_EQ(Bets().BetSteps(), (std::vector<std::int64_t>{20'000, 50'000}));
}

TEST(BetsDataProviderTest, TheServersLadderWithItsCrownsOrTheDefault) {
    Injector injector;
    BetsDataProvider bets(injector);
    EXPECT_EQ(bets.GetBets("Any").size(), 9u);
    EXPECT_EQ(bets.GetCrownForBet(500, "Any"), 3);
    EXPECT_EQ(bets.GetCrownForBet(50'000, "Any"), 5);
    EXPECT_EQ(bets.GetCrownForBet(300, "Any"), 0) << "not a default step";
    GameServer::Models::RoomBetsResponseModel reply;
    GameServer::Models::RoomBetsModel room;
    room.Name = "Cove";
    // The keys are text and out of order, but the steps come back sorted as numbers: sorted as
    // text, "2000" would come before "500".
    room.BetToCrowns = {{"2000", 4}, {"100", 1}, {"lots", 9}, {"500", 2}};
    reply.Bets.push_back(room);
    GameServer::Models::RoomBetsModel empty;
    empty.Name = "Empty";
    reply.Bets.push_back(empty);
    bets.SetRoomBets(reply);
    EXPECT_EQ(bets.GetBets("Cove"), (std::vector<std::int64_t>{100, 500, 2000}))
        << "a key that is no number is skipped";
    EXPECT_EQ(bets.GetCrownForBet(2000, "Cove"), 4);
    // 1000 is not one of Cove's steps and gives 1, while an unknown step of the default ladder
    // gives 0.
    EXPECT_EQ(bets.GetCrownForBet(1000, "Cove"), 1);
    EXPECT_EQ(bets.GetBets("Empty").size(), 9u) << "no keys: the default";
}

}  // namespace
}  // namespace Quimbel::Testing
