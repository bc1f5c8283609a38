/*
 * Drives the slot machine's controller through whole spins and checks balance, dialogs, reels and
 * bet lock along the way. A test usually requests a spin, which takes the stake at once, answers
 * it with a made-up outcome and then waits until the machine is at rest; between those steps it
 * can press stop, send a refusal or let time run. The campaign and spin-count tests set the clock
 * by hand, and the player picture tests prepare the session before the machine is built. Where a
 * payment is expected, the balance is compared exactly.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <tuple>

#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/notification_names.h"
#include "core/models/promotions_model.h"
#include "platform/engine/time/clock.h"
#include "platform/services/system/system_bridge.h"
#include "slots/reels/reel_symbols.h"
#include "tests/slots/machine_fixture.h"
#include "tests/support/fault_guard.h"

namespace Quimbel::Testing {
namespace {

using MachineControllerTest = MachineTest;

TEST_F(MachineControllerTest, ASecondRequestWhileOneIsPendingIsIgnored) {
    const double before = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    Controller().OnSpinRequest(false);
    // Neither this call nor the next may take a second stake, whichever value the flag has.
    Controller().OnSpinRequest(false);
    Controller().OnSpinRequest(true);
    EXPECT_EQ(Session().Balance(), before - bet) << "one debit";
    Reply(Outcome(bet * 3));
    journey->Step();
    Controller().OnSpinRequest(false);  // the reels still turn
    EXPECT_EQ(Session().Balance(), before - bet);
    UntilAtRest();
    EXPECT_EQ(Session().Balance(), before - bet + bet * 3) << "and one win";
}

TEST_F(MachineControllerTest, AStopBeforeTheOutcomeLandsItAsSoonAsItComes) {
    Controller().OnSpinRequest(false);
    journey->Step(5);
    Controller().OnStopSpin(false);
    journey->Step(30);
    EXPECT_TRUE(Reels().IsSpinning()) << "nothing to land yet";
    // Fifteen symbols are five reels of three rows, listed reel by reel, so index 4 is reel 1,
    // middle row: 1 * 3 + 1.
    std::vector<std::string> grid(15, "gem");
    grid[4] = "crown";
    Reply(Outcome(0, grid));
    // The short limit carries the test's point: the landing must follow the reply within 1.5 s.
    journey->WaitUntil(
        "the landing", [&] { return !Reels().IsSpinning(); }, 1.5f);
    std::vector<std::string> shown;
    for (int reel = 0; reel < 5; ++reel) {
        // A cell's number need not be its place on the reel, so the cells are sorted by height
        // index first; the rows compared are 1 to 3 of the five.
        std::map<int, std::string> rows;
        for (int cell = 0; cell < 5; ++cell) {
            Object& node =
                journey->Get(fmt::format("{}/Canvas/Cabinet/Window/Reel{}/Cell{}", Machine, reel, cell));
            auto* symbol = node.Get<reelSymbols>();
            rows[symbol->ReelHeightIndex] =
                journey->Text(fmt::format("{}/Canvas/Cabinet/Window/Reel{}/Cell{}/Art", Machine, reel, cell));
        }
        for (int row = 1; row <= 3; ++row) shown.push_back(rows[row]);
    }
    EXPECT_EQ(shown[4], "👑");
    EXPECT_EQ(shown[0], "💎");
}

// The cells of a winning line beat while it shows, and rest at their size once the next spin starts.
TEST_F(MachineControllerTest, TheCellsOfAWinningLineBeatUntilTheNextSpin) {
    Play(Outcome(Bets().FullBet() * 2));
    std::vector<reelSymbols*> winning;
    journey->WaitUntil(
        "the line's cells",
        [&] {
            // Emptied at each poll, so the list holds just the cells that show the win at the
            // moment the wait ends.
            winning.clear();
            for (auto* cell : Canvas().GetAllInChildren<reelSymbols>())
                if (cell->ShowingWin()) winning.push_back(cell);
            return !winning.empty();
        },
        5);
    std::vector<float> scales;
    // A cell at rest would give twelve equal scales and a spread of 0; the beat must move it by
    // more than 0.02.
    for (int frame = 0; frame < 12; ++frame) {
        journey->Step();
        scales.push_back(winning.front()->GetObject().Scale.x);
    }
    EXPECT_GT(
        *std::max_element(scales.begin(), scales.end()) - *std::min_element(scales.begin(), scales.end()),
        0.02f);
    Controller().OnSpinRequest(false);
    journey->Step(2);
    for (auto* cell : winning) {
        EXPECT_FALSE(cell->ShowingWin());
        EXPECT_EQ(cell->GetObject().Scale, glm::vec2(1, 1));
    }
}

TEST_F(MachineControllerTest, ABigWinIsMoreThanNineFullBets) {
    const auto fullBet = Bets().FullBet();
    struct Case {
        std::int64_t Won;
        bool Big;
    };
    // The limit itself is not a big win: nine full bets stay without the dialog, one hundredth
    // more brings it up.
    for (const Case c : {Case{fullBet * 9, false}, Case{fullBet * 9 + 1, true}}) {
        Controller().OnSpinRequest(false);
        journey->Step();
        Reply(Outcome(c.Won));
        journey->WaitUntil(
            "the reels", [&] { return !Reels().IsSpinning(); }, 10);
        journey->Step(3);
        EXPECT_EQ(DialogShows("BigWinDialog"), c.Big) << c.Won;
        UntilAtRest();
    }
    // With the flag set even 50 full bets bring no dialog, and the bets are free again three steps
    // after the reels stop.
    Info().SkipBigWin = true;
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(Outcome(fullBet * 50));
    journey->WaitUntil(
        "the reels", [&] { return !Reels().IsSpinning(); }, 10);
    journey->Step(3);
    EXPECT_FALSE(DialogShows("BigWinDialog"));
    EXPECT_FALSE(Bets().IsLocked()) << "straight back to play";
}

// The series' total includes the trigger's win and is paid once, in whole hundredths, however large.
TEST_F(MachineControllerTest, FreeSpinsArePaidOnceAtTheEndAndExactly) {
    const double before = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    Controller().OnSpinRequest(false);
    journey->Step();
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold, so a sum kept in floats
    // would come out wrong. The total is 50,331,653 hundredths, which the win box shows as
    // $503,316.
    Reply(Outcome(16'777'217), {Outcome(0), Outcome(1), Outcome(33'554'435)});
    journey->WaitUntil(
        "the trigger's end", [&] { return Controller().InFreeSpin(); }, 10);
    EXPECT_EQ(journey->Text(std::string(Machine) + "/Canvas/BottomBar/Win/FreeSpins/Count"), "1/3");
    EXPECT_EQ(Session().Balance(), before - bet) << "nothing paid inside the series";
    journey->WaitUntil(
        "the second",
        [&] {
            return journey->Text(std::string(Machine) + "/Canvas/BottomBar/Win/FreeSpins/Count") == "2/3";
        },
        10);
    journey->WaitUntil(
        "the series' end", [&] { return !Controller().InFreeSpin(); }, 30);
    // The counter reads one past the last spin when the series is over, and the total is already
    // paid by then.
    EXPECT_EQ(journey->Text(std::string(Machine) + "/Canvas/BottomBar/Win/FreeSpins/Count"), "4/3");
    EXPECT_EQ(Session().Balance(), before - bet + 16'777'217 + 1 + 33'554'435);
    EXPECT_EQ(Reels().TotalWinText->Text(), "$503,316 WON!") << "the win box tells the series' total";
    UntilAtRest();
    EXPECT_EQ(Session().Balance(), before - bet + 16'777'217 + 1 + 33'554'435) << "and only once";
}

// The screen stays awake while auto-spin runs, and sleeps by the system's setting once it ends.
TEST_F(MachineControllerTest, AutoSpinPlaysOnUntilStoppedOrOutOfCoins) {
    EXPECT_FALSE(journey->System().ScreenKeptAwake);
    Controller().OnAutoSpin();
    EXPECT_TRUE(journey->System().ScreenKeptAwake);
    // Nothing in this loop asks for a spin: each new request must come from auto-spin itself, and
    // a losing outcome must not end it.
    for (int spin = 0; spin < 3; ++spin) {
        journey->WaitUntil(
            "a request", [&] { return Controller().WaitingForReply(); }, 10);
        Reply(Outcome(0));
        journey->WaitUntil("its reply", [&] { return !Controller().WaitingForReply(); });
    }
    Controller().OnStopSpin(true);
    EXPECT_TRUE(journey->System().ScreenKeptAwake) << "a stop that keeps auto-spin keeps the screen";
    Controller().OnStopSpin(false);
    EXPECT_FALSE(Controller().AutoSpin());
    EXPECT_FALSE(journey->System().ScreenKeptAwake);
    UntilAtRest();
    // Long enough for a further spin to show itself, had auto-spin still been on.
    journey->Wait(3);
    EXPECT_FALSE(Controller().WaitingForReply());

    // One below the full bet at index 0, so even that bet can't be paid.
    Session().SetBalance(static_cast<double>(Bets().GetFullBet(0)) - 1);
    Controller().OnAutoSpin();
    EXPECT_FALSE(Controller().AutoSpin()) << "out of coins ends it";
    EXPECT_FALSE(journey->System().ScreenKeptAwake);
    EXPECT_FALSE(Controller().WaitingForReply());
}

// The AUTO button while auto-spin runs only ends it: the spin that runs lands by itself, and no other
// follows.
TEST_F(MachineControllerTest, TheAutoButtonEndsAutoSpinAndTheRunningSpinLandsByItself) {
    Controller().OnAutoSpin();
    journey->Step();
    Reply(Outcome(0));
    journey->Step();
    journey->Tap(Machine + "/Canvas/BottomBar/Buttons/Auto");
    EXPECT_FALSE(Controller().AutoSpin());
    EXPECT_FALSE(journey->System().ScreenKeptAwake);
    // The outcome has arrived, so a stop would land the reels early; after 0.8 s they must still
    // be turning.
    journey->Wait(0.8f);
    EXPECT_TRUE(Reels().IsSpinning()) << "not slammed to a stop";
    UntilAtRest();
    journey->Wait(2);
    EXPECT_FALSE(Controller().WaitingForReply());
}

// Out of coins, every out-of-coins campaign opens, at most once in four hours; otherwise the coin
// store does. The count of spins of the day runs by the player's own calendar.
TEST_F(MachineControllerTest, OutOfCoinsOffersEveryCampaignOnceInFourHoursAndTheStoreOtherwise) {
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    promotions.CampaginsList.emplace();
    // The third campaign has the login trigger and must not open here; the first two explain the
    // count of 2 below.
    for (const auto& [name, type, trigger] :
         {std::tuple{"Single", Api::CampaignType::OnePackageOffer, Api::CampaignTrigger::outOfCoins},
          std::tuple{"Blitz", Api::CampaignType::Blitz, Api::CampaignTrigger::outOfCoins},
          std::tuple{"Other", Api::CampaignType::OnePackageOffer, Api::CampaignTrigger::login}}) {
        Api::CampaignData campaign;
        campaign.Name = name;
        campaign.Type = type;
        campaign.Trigger = Api::Trigger{trigger};
        promotions.CampaginsList->push_back(campaign);
    }
    const auto start = std::chrono::system_clock::from_time_t(1'800'000'000);
    struct Case {
        std::chrono::hours After;
        std::size_t Dialogs;
        bool Stamped;
    };
    // The hours are counted from the first case. At exactly four the offers still wait: one
    // dialog, the store, opens and the stamp stays. At five both campaigns open again and the
    // stamp moves.
    for (const Case& each : {Case{std::chrono::hours(0), 2, true}, Case{std::chrono::hours(4), 1, false},
                             Case{std::chrono::hours(5), 2, true}}) {
        SCOPED_TRACE(each.After.count());
        journey->Step(2);
        // Taken before the request, to show in the store's case that the stamp was left alone.
        const auto stamp = Session().lastOutOfCoinsCampaign;
        Time().SetNow(start + each.After);
        const double poor = static_cast<double>(Bets().GetFullBet(0)) - 1;
        Session().SetBalance(poor);
        const std::size_t before = DialogManager::Instance().Queued();
        Controller().OnSpinRequest(false);
        EXPECT_EQ(DialogManager::Instance().Queued() - before, each.Dialogs);
        EXPECT_EQ(Session().lastOutOfCoinsCampaign, each.Stamped ? Time().Now() : stamp);
        EXPECT_FALSE(Controller().WaitingForReply()) << "nothing sent";
        EXPECT_EQ(Session().Balance(), poor) << "nothing debited";
        // Empties the queue, so that no dialog of this round blocks or joins the next.
        while (DialogManager::Instance().IsShowingDialog() || DialogManager::Instance().Queued() > 0) {
            DialogManager::Instance().DismissCurretDialog();
            journey->Step(2);
        }
    }
}

TEST_F(MachineControllerTest, TheFiftiethSpinOfThePlayersDayIsReportedAndTheirMidnightStartsAgain) {
    // Five hours behind universal time: late on the 1st there, already the 2nd in universal time.
    const char* zone = std::getenv("TZ");
    // A copy, since the setenv below may overwrite the text getenv pointed to.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "EST5", 1);
    // The new zone takes effect for local time through tzset, so the two calls belong together.
    tzset();
    std::vector<std::string> reported;
    EventsManager::Instance().Subscribe<AppsFlyerVo>(NotificationNames::SendAppsFlyerEvent,
                                                     [&](const AppsFlyerVo& vo) {
                                                         if (vo.EventName == "unity_spin_count")
                                                             reported.push_back(vo.Value);
                                                     });
    // 03:00 on January 2 in universal time is 22:00 on January 1 five hours behind; the two hours
    // added later make it 00:00 on January 2 there.
    const auto lateOnTheFirst =
        std::chrono::sys_days{std::chrono::January / 2 / 2027} + std::chrono::hours(3);
    Time().SetNow(lateOnTheFirst);
    Session().SetSpinCounterDate("1/1/2027");
    Session().SetSpinCounter(48);
    Play(Outcome(0));
    Play(Outcome(0));
    EXPECT_EQ(Session().SpinCounter(), 50);
    // The 49th spin leaves no entry; only the 50th is reported.
    EXPECT_EQ(reported, std::vector<std::string>{"50"});
    Time().SetNow(lateOnTheFirst + std::chrono::hours(2));
    Play(Outcome(0));
    EXPECT_EQ(Session().SpinCounterDate(), "1/2/2027");
    EXPECT_EQ(Session().SpinCounter(), 0) << "the day's first spin counts 0";
    // The zone belongs to the whole process, so it is put back for the tests that follow, or
    // removed if there was none.
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// An out-of-coins offer the machine cannot open is reported once, and the others still show.
TEST_F(MachineControllerTest, AnOfferThatCannotOpenIsReportedOnce) {
    ExpectFaults();
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    promotions.CampaginsList.emplace();
    // One type is made by casting a bare 7, the other is a named kind; both must end in the same
    // log message. The names come from the numbers: Offer7 and Offer3.
    for (const auto type : {static_cast<Api::CampaignType>(7), Api::CampaignType::Form}) {
        Api::CampaignData campaign;
        campaign.Name = fmt::format("Offer{}", static_cast<int>(type));
        campaign.Type = type;
        campaign.Trigger = Api::Trigger{Api::CampaignTrigger::outOfCoins};
        promotions.CampaginsList->push_back(campaign);
    }
    Session().SetBalance(static_cast<double>(Bets().GetFullBet(0)) - 1);
    Controller().OnSpinRequest(false);
    journey->Step(2);
    for (const std::string name : {"Offer7", "Offer3"}) {
        // Each name is matched at the line's end, so the two offers are counted apart.
        const auto lines = std::ranges::count_if(LogLines(), [&](const std::string& line) {
            return line.find("type unrecognized") != std::string::npos && line.ends_with(name);
        });
        EXPECT_EQ(lines, 1) << name;
    }
    EXPECT_FALSE(Controller().WaitingForReply());
}

TEST_F(MachineControllerTest, ABonusLevelOnATriggerIsPlayedOnceAtTheTriggersEnd) {
    const double before = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    auto trigger = Outcome(0);
    trigger.TotalBonusLevel = 5'000;
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(trigger, {Outcome(0), Outcome(0)});
    journey->WaitUntil(
        "the series' end", [&] { return Controller().InFreeSpin(); }, 10);
    // This wait needs the one above: InFreeSpin is false before the series begins too, and would
    // be taken for its end.
    journey->WaitUntil(
        "the series' end", [&] { return !Controller().InFreeSpin(); }, 30);
    UntilAtRest();
    EXPECT_EQ(Session().Balance(), before - bet + 5'000);
}

// A reply without its outcome, or a refused bet, ends the spin at once: nothing is paid and the
// machine plays on, with no time-out. A failed reply keeps the stake, as the server may have taken
// it; a refused bet was not taken, and the stake comes back.
TEST_F(MachineControllerTest, AFailedReplyEndsTheSpinAtOnceAndPaysNothing) {
    ExpectFaults();
    const double bet = static_cast<double>(Bets().FullBet());
    // Kept is the part of the stake that stays gone after the failure: the whole bet or nothing.
    struct Case {
        const char* Name;
        std::function<void()> Fail;
        double Kept;
    };
    const Case failures[] = {
        {"a failed reply",
         [] {
             GameServer::Models::SpinResultResponseModel failed;
             failed.ErrorMessage = "Parameters not received from server.";
             EventsManager::Instance().Publish(failed);
         },
         bet},
        {"a refused bet",
         [] {
             GameServer::Models::SpinInProgressResponseModel refused;
             refused.SeatID = Seat;
             refused.ErrorMessage = "Bet not allowed";
             EventsManager::Instance().Publish(refused);
         },
         0},
    };
    for (const Case& each : failures) {
        SCOPED_TRACE(each.Name);
        const double before = Session().Balance();
        Controller().OnSpinRequest(false);
        journey->Step();
        EXPECT_EQ(Session().Balance(), before - bet);
        each.Fail();
        // Three seconds is well short of the ten-second time-out, so the failure itself must have
        // ended the spin.
        journey->WaitUntil(
            "the spin's end", [&] { return Controller().AtRest(); }, 3);
        EXPECT_FALSE(DialogShows("GenericDialog"));
        EXPECT_EQ(Session().Balance(), before - each.Kept);
    }
    // A refusal that comes after the outcome gives nothing back.
    const double before = Session().Balance();
    // This spin already has its outcome, so there is no stake left to return when the refusal
    // arrives.
    Play(Outcome(0));
    GameServer::Models::SpinInProgressResponseModel late;
    late.SeatID = Seat;
    EventsManager::Instance().Publish(late);
    journey->Step();
    EXPECT_EQ(Session().Balance(), before - bet);
    GameServer::Models::SpinInProgressResponseModel fine;
    fine.IsSuccess = true;
    fine.SeatID = Seat;
    Controller().OnSpinRequest(false);
    EventsManager::Instance().Publish(fine);
    EXPECT_TRUE(Controller().WaitingForReply()) << "an acknowledgement changes nothing";
    // The acknowledged spin is still open, and this outcome brings it to its end.
    Play(Outcome(bet * 2));
}

TEST_F(MachineControllerTest, AMachineWithoutMiniMachinesStillChecksTheSeat) {
    Controller().MiniMachines.clear();
    // One above the session's own id, which makes it another player's seat.
    SeatReply(Session().ID + 1, 1);
    journey->Step(3);
    EXPECT_FALSE(DialogShows("GenericDialog")) << "seat 1 needs no mini machine";
    SeatReply(Session().ID + 1, 3);
    journey->Step(3);
    ASSERT_TRUE(DialogShows("GenericDialog"));
    EXPECT_EQ(journey->Text(std::string(DialogRoot) + "/GenericDialog/Panel/Title/Text"),
              "Machine Temporarily Unavailable");
}

// A room bonus holds the player's spin end, win and all, until it clears; a machine without a room
// bonus game is never held.
TEST_F(MachineControllerTest, ARoomBonusHoldsTheSpinEndUntilItClears) {
    const double bet = static_cast<double>(Bets().FullBet());
    // The room bonus starts in both rounds; only the machine flagged for it may hold the win and
    // keep the bets locked.
    for (const bool roomBonus : {false, true}) {
        SCOPED_TRACE(roomBonus);
        Controller().IsRoomBonusMachine = roomBonus;
        const double before = Session().Balance();
        EventsManager::Instance().Publish<bool>("RoomBonusStart", true);
        Controller().OnSpinRequest(false);
        journey->Step();
        Reply(Outcome(bet * 2));
        journey->WaitUntil(
            "the reels", [&] { return !Reels().IsSpinning(); }, 10);
        journey->Step(3);
        EXPECT_EQ(Session().Balance(), before - bet + (roomBonus ? 0 : bet * 2));
        EXPECT_EQ(Bets().IsLocked(), roomBonus);
        // Releases the held win. In the round without a hold it must change nothing, so both
        // rounds end on the same balance.
        EventsManager::Instance().Publish<bool>("RoomBonusClearComplete", true);
        UntilAtRest();
        EXPECT_EQ(Session().Balance(), before - bet + bet * 2);
    }
}

// The room bonus's winner, named by user name and seated in the room, sees its symbol after the next
// regular spin; anyone else does not.
TEST_F(MachineControllerTest, TheRoomBonusWinnerSeesItsSymbolAfterTheNextSpin) {
    Object& symbol = *Reels().roomSymbolAnim;
    for (const std::string winner : {"someone-else", "me"}) {
        SCOPED_TRACE(winner);
        GameServer::Response::RoomVariableUpdateResponse update;
        update.ResponseRoom.emplace();
        // The player sits in the room under the session's id and carries the name me; the winner
        // variable holds a name, so the two must be matched through this entry.
        update.ResponseRoom->Players.push_back({.ID = Session().ID, .Name = "me"});
        update.Variables.push_back({"roomBonusUserCid", winner});
        EventsManager::Instance().Publish(update);
        Play(Outcome(0));
        EXPECT_EQ(symbol.ActiveSelf(), winner == "me");
        journey->Wait(2.5f);
        EXPECT_FALSE(symbol.ActiveSelf()) << "it shows once";
    }
}

TEST_F(MachineControllerTest, NoReplyWithinTenSecondsShowsTheTimeout) {
    ExpectFaults();
    Controller().OnSpinRequest(false);
    // 9.5 s is just inside the limit; with the 0.7 s below it comes to 10.2 s, just past it.
    journey->Wait(9.5f);
    EXPECT_FALSE(DialogShows("GenericDialog"));
    journey->Wait(0.7f);
    EXPECT_TRUE(DialogShows("GenericDialog"));
    EXPECT_EQ(journey->Text(std::string(DialogRoot) + "/GenericDialog/Panel/Title/Text"),
              "CONNECTION TIMEOUT");
}

// A guest, whose customer id begins with "6", sees the guest picture of the id's last digit, also
// when a picture address is known; so does a player without an address.
class PlayerPictureTest : public MachineTest {
protected:
    // Left empty so that gtest doesn't build the machine yet: Enter first sets the id and picture
    // on the session, then runs the fixture's own SetUp. A test here must call Enter before it
    // uses the controller.
    void SetUp() override {}
    void Enter(std::string cid, std::optional<std::string> picture) {
        Session().SetCmsId(std::move(cid));
        Session().SetUserImageURL(std::move(picture));
        MachineTest::SetUp();
    }
};

TEST_F(PlayerPictureTest, AGuestSeesTheGuestPictureOfTheLastDigit) {
    Enter("6000123", "https://pictures.invalid/me.png");
    const BaseMachineManager& controller = Controller();
    ASSERT_TRUE(controller.UserImage);
    // Ten pictures, one for each digit, so an index taken from a last digit stays in range.
    ASSERT_EQ(controller.GuestImages.size(), 10u);
    EXPECT_EQ(controller.UserImage->Picture, controller.GuestImages[3]);
}

TEST_F(PlayerPictureTest, APlayerWithoutAPictureSeesTheGuestPictureOfTheLastDigit) {
    // The id ends in a letter, so the last digit is the 5 before it, not the last character. It
    // doesn't begin with 6; the missing address alone leads to the guest picture.
    Enter("70045a", std::nullopt);
    EXPECT_EQ(Controller().UserImage->Picture, Controller().GuestImages[5]);
}

}  // namespace
}  // namespace Quimbel::Testing
