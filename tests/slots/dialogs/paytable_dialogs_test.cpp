/*
 * Opens the paytable and bet-room dialogs in a running journey and checks them from the outside:
 * each test fills a data object, shows it, waits for the panel, then taps or reads controls by
 * path. The paytable tests walk the pages to both ends and cover the cases with nothing to turn.
 * The last test shares one session across its rounds, so the balance set in one round stays in
 * force until the next sets its own.
 */
#include "slots/dialogs/paytable_dialogs.h"

#include "app/application.h"
#include "core/bus/notification_names.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

using PaytableJourney = Testing::JourneyTest;
const std::string Paytable = std::string(Testing::DialogRoot) + "/PaytableDialog/Panel";
const std::string Rooms = std::string(Testing::DialogRoot) + "/BetSelectDialog/Panel";

// The pictures differ by name, page0, page1 and so on, so a test can tell by comparison which one
// is on screen; a count of 0 gives an empty list.
std::vector<SpriteRef> Pages(int count) {
    std::vector<SpriteRef> pages;
    for (int i = 0; i < count; ++i) pages.push_back(Sprite::Named("page" + std::to_string(i)));
    return pages;
}

TEST_F(PaytableJourney, PagingTurnsTheButtonsOffAtEachEnd) {
    auto request = MakeDialog<PaytableDialogData>();
    request->BackgroundImages = Pages(2);  // the third page is a text over the second's picture
    request->Pages = {{"WILD", "🔱 is wild."}, {"FREE SPINS", ""}, {"BONUS", "Three 💰 open the bonus."}};
    request->Show();
    journey->WaitFor(Paytable);
    journey->Wait(0.7f);
    auto& dialog = *journey->Get(std::string(Testing::DialogRoot) + "/PaytableDialog").Get<PaytableDialog>();
    auto state = [&] {
        return std::pair{dialog.PrevButton->Interactable(), dialog.NextButton->Interactable()};
    };
    EXPECT_EQ(state(), std::pair(false, true));
    journey->Tap(Paytable + "/Next");
    EXPECT_EQ(state(), std::pair(true, true));
    // Three texts and two pictures make three pages: this second tap reaches text 2, while the
    // picture stays at index 1, the last there is.
    journey->Tap(Paytable + "/Next");
    EXPECT_EQ(state(), std::pair(true, false));
    EXPECT_EQ(dialog.Background->Picture, request->BackgroundImages[1]);
    EXPECT_EQ(dialog.PageTitle->Text(), "BONUS");
    EXPECT_EQ(dialog.PageText->Text(), "Three 💰 open the bonus.");
    journey->Tap(Paytable + "/Prev");
    journey->Tap(Paytable + "/Prev");
    EXPECT_EQ(state(), std::pair(false, true));
    EXPECT_EQ(dialog.Background->Picture, request->BackgroundImages[0]);

    bool continued = false;
    EventsManager::Instance().Subscribe<bool>(NotificationNames::ContinueAutoSpin,
                                              [&](bool keep) { continued = keep; });
    journey->Tap(Paytable + "/Close");
    journey->Step();
    EXPECT_TRUE(continued);
    EXPECT_FALSE(journey->Find(Paytable));
}

TEST_F(PaytableJourney, OneOrNoPageShowsNoPaging) {
    // Only pictures are given here, no texts. With 0 the dialog has nothing to page through, yet
    // its background must still hold a picture.
    for (int count : {1, 0}) {
        auto request = MakeDialog<PaytableDialogData>();
        request->BackgroundImages = Pages(count);
        request->Show();
        journey->WaitFor(Paytable);
        journey->Wait(0.7f);
        EXPECT_FALSE(journey->Shows(Paytable + "/Next")) << count;
        EXPECT_FALSE(journey->Shows(Paytable + "/Prev")) << count;
        const auto& dialog =
            *journey->Get(std::string(Testing::DialogRoot) + "/PaytableDialog").Get<PaytableDialog>();
        EXPECT_TRUE(dialog.Background->Picture) << count;
        // Closes this round's dialog before the next one opens under the same path.
        journey->Back();
        journey->Step();
    }
}

TEST_F(PaytableJourney, BetRoomsOpenByBalanceAndChoosingOneOpensTheMachine) {
    struct Case {
        double Balance;
        bool Beginner, High, Best;
    };
    auto& session = journey->App().Project().Get<SessionModel>();
    // The first two cases stand on either side of the beginner room's limit: 8,999,999 leaves it
    // shut, 9,000,000 opens it. Rooms add up as the balance grows; none closes again.
    for (const Case& each : {Case{8'999'999, false, false, false}, Case{9'000'000, true, false, false},
                             Case{90'000'000, true, true, false}, Case{4'500'000'000, true, true, true}}) {
        session.SetBalance(each.Balance);
        MakeDialog<BetsSelectionDialogData>("MachineHauntedHouse")->Show();
        journey->WaitFor(Rooms);
        journey->Wait(0.7f);
        auto& dialog =
            *journey->Get(std::string(Testing::DialogRoot) + "/BetSelectDialog").Get<BetsSelectionDialog>();
        EXPECT_EQ(dialog.imageBeginner->Interactable(), each.Beginner) << each.Balance;
        EXPECT_EQ(dialog.imageHigh->Interactable(), each.High) << each.Balance;
        EXPECT_EQ(dialog.imageBest->Interactable(), each.Best) << each.Balance;
        EXPECT_EQ(journey->Text(Rooms + "/High/Max"), "22,500,000");
        journey->Back();
        journey->Step();
    }
    std::string opened;
    // The command bound to this notification goes first, so the tap below only records the scene's
    // name.
    EventsManager::Instance().RemoveCommand(NotificationNames::GoToScreen);
    EventsManager::Instance().Subscribe<std::string>(NotificationNames::GoToScreen,
                                                     [&](const std::string& scene) { opened = scene; });
    MakeDialog<BetsSelectionDialogData>("MachineHauntedHouse")->Show();
    journey->WaitFor(Rooms);
    journey->Wait(0.7f);
    // The balance is still 4,500,000,000 from the last case, so the high room can be chosen; it
    // selects bet index 1.
    journey->Tap(Rooms + "/High/Play");
    journey->Step();
    EXPECT_EQ(opened, "MachineHauntedHouse");
    EXPECT_EQ(journey->App().Project().Get<SlotMachineModel>().SelectedBetIndex, 1);
}

}  // namespace
}  // namespace Quimbel
