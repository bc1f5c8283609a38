#include <fmt/format.h>

#include "core/dialogs/dialog_manager.h"
#include "slots/bets/bet_manager.h"
#include "slots/reels/spin_manager.h"
#include "tests/slots/machine_seat.h"

// A seat at a machine against the sandbox: a hundred seeded spins with stops, bet changes and
// auto-spin, the balance always the wallet's whenever the machine is at rest, and a reply that never
// comes.
namespace Quimbel::Testing {
namespace {

const std::string Dialogs = DialogRoot;

class MachineJourney : public MachineSeatTest, public ::testing::WithParamInterface<std::string> {
protected:
    std::string Server = GetParam().empty() ? "TreasureCove" : GetParam();
    std::string Machine = "Machine" + Server;

    void EnterMachine() { MachineSeatTest::EnterMachine(Server); }
    BaseMachineManager* Controller() const { return ControllerOf(Server); }
    BetManager& Bets() const { return *journey->Find(Path("BottomBar"))->Get<BetManager>(); }
    std::string Path(const std::string& part) const { return Machine + "/Canvas/" + part; }
    bool DialogShows() const {
        return DialogManager::Exists() && DialogManager::Instance().IsShowingDialog();
    }
    double Wallet() { return static_cast<double>(*sandbox->Balance(Session().CmsId())); }
    // The haunted house's bonus game waits for the player: start, wipe frames until a kind wins, collect.
    bool PlayBonusGame() {
        const std::string house = Path("HauntedHouse");
        if (!journey->Shows(house)) return false;
        Step(5);
        if (journey->Shows(house + "/Intro/Start")) journey->Tap(house + "/Intro/Start");
        for (int frame = 0; frame < 9 && !journey->Shows(house + "/Final"); ++frame) {
            journey->Tap(fmt::format("{}/Frames/Frame{}", house, frame));
            Step(60);
        }
        TapWhenShown(house + "/Final/Collect");
        ++bonusGames;
        return true;
    }
    void UntilAtRest(int spin) {
        WaitUntil(
            "the machine at rest after spin " + std::to_string(spin),
            [&] { return !PlayBonusGame() && !DialogShows() && Controller()->AtRest(); }, 90);
        if (!Controller()->AtRest() || DialogShows()) {
            ADD_FAILURE() << "dialog " << DialogShows() << ", reply pending "
                          << Controller()->WaitingForReply() << ", free spins " << Controller()->InFreeSpin()
                          << ", panel locked " << Bets().IsLocked();
            return;
        }
        ASSERT_EQ(Session().Balance(), Wallet()) << "after spin " << spin;
    }
    void TapWhenShown(const std::string& path) {
        WaitUntil(path, [&] { return journey->Shows(path); });
        journey->Tap(path);
    }

    int bonusGames = 0;
};

TEST_P(MachineJourney, AHundredSpinsKeepTheBalanceTheWallets) {
    EnterMachine();
    EXPECT_FALSE(journey->Find("Lobby")) << "the seat takes the lobby away";
    const std::string spin = Path("BottomBar/Buttons/Spin");
    int freeSeries = 0, bigWins = 0, betChanges = 0;
    for (int n = 1; n <= 100; ++n) {
        if (n % 9 == 0) {
            const std::string change = Path(n % 18 == 0 ? "BottomBar/Bet/Lower" : "BottomBar/Bet/Raise");
            const std::int64_t before = Bets().FullBet();
            journey->Tap(change);
            betChanges += Bets().FullBet() != before;
        }
        if (n == 40) {
            // Holding the spin button turns auto-spin on; it plays on by itself until stopped.
            journey->Hold(spin, 1.2f);
            ASSERT_TRUE(Controller()->AutoSpin());
            for (int i = 0; i < 4; ++i) {
                WaitUntil(
                    "the next auto-spin", [&] { return !PlayBonusGame() && Controller()->WaitingForReply(); },
                    90);
                WaitUntil("its reply", [&] { return !Controller()->WaitingForReply(); });
                n += 1;
            }
            TapWhenShown(Path("BottomBar/Buttons/Auto"));
            EXPECT_FALSE(Controller()->AutoSpin());
            UntilAtRest(n);
            continue;
        }
        const double balance = Session().Balance();
        journey->Tap(spin);
        ASSERT_TRUE(Controller()->WaitingForReply() || Session().Balance() == balance) << "spin " << n;
        if (n % 7 == 0) TapWhenShown(Path("BottomBar/Buttons/Stop"));
        WaitUntil("the reels", [&] { return !Controller()->WaitingForReply(); });
        if (Controller()->InFreeSpin() || journey->Find(Path("Cabinet"))->Get<SpinManager>()->IsFreeSpin())
            ++freeSeries;
        bigWins += Session().Balance() - balance > 9.0 * static_cast<double>(Bets().FullBet());
        UntilAtRest(n);
    }
    EXPECT_GT(betChanges, 0);
    EXPECT_GT(freeSeries, 0) << "the sandbox is generous";
    if (Server == "GhostManor") {
        EXPECT_GT(bonusGames, 0) << "the haunted house opened";
    }
}

TEST_P(MachineJourney, ADroppedReplyEndsInTheTimeoutDialogAndTheLobby) {
    EnterMachine();
    ExpectFaults();
    sandbox->ScriptGameServerFault("sr", {.What = Sandbox::Fault::Kind::Drop});
    journey->Tap(Path("BottomBar/Buttons/Spin"));
    EXPECT_TRUE(Controller()->WaitingForReply());
    const std::string ok = Dialogs + "/GenericDialog/Panel/PositiveHolder/Positive";
    WaitUntil(
        "the time-out", [&] { return journey->Shows(ok); }, 12);
    EXPECT_EQ(journey->Text(Dialogs + "/GenericDialog/Panel/Title/Text"), "CONNECTION TIMEOUT");
    journey->Tap(ok);
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr && !journey->Find(Machine); });
}

// A reply that cannot be read names no command, but the spin waiting for it ends at once, as one
// whose reply failed, and the next spin plays as ever.
TEST_P(MachineJourney, AnUnreadableReplyEndsTheSpinAtOnce) {
    EnterMachine();
    ExpectFaults();
    sandbox->ScriptGameServerFault("sr", {.What = Sandbox::Fault::Kind::Malformed});
    const double balance = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    journey->Tap(Path("BottomBar/Buttons/Spin"));
    EXPECT_TRUE(Controller()->WaitingForReply());
    WaitUntil(
        "the spin's end", [&] { return !Controller()->WaitingForReply() && Controller()->AtRest(); }, 4);
    EXPECT_FALSE(DialogShows()) << "no time-out";
    EXPECT_EQ(Session().Balance(), balance - bet) << "the stake paid and nothing credited";
    // The server played the spin; its money update will say what it paid. Till then the next spin
    // moves both balances alike.
    const double apart = Wallet() - Session().Balance();
    journey->Tap(Path("BottomBar/Buttons/Spin"));
    WaitUntil(
        "the next spin",
        [&] { return !Controller()->WaitingForReply() && Controller()->AtRest() && !DialogShows(); }, 20);
    EXPECT_EQ(Wallet() - Session().Balance(), apart);
}

// Every kind: video, sticky wilds with a jackpot, classic, the haunted house, ways, voice chat, lottery
// and bet rooms.
INSTANTIATE_TEST_SUITE_P(EveryMachine, MachineJourney,
                         ::testing::Values("TreasureCove", "DragonPeak", "LuckyFruits", "GhostManor",
                                           "FrozenFortune", "MoonRocket", "JungleJewels", "RoyalRiches"));

}  // namespace
}  // namespace Quimbel::Testing
