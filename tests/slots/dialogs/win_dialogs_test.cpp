/*
 * Shows the win dialogs and follows them on the journey's clock, up to the moment each one closes.
 * Every test opens a dialog, waits for its panel and then adds up short waits, so a check just
 * before a deadline and one just after it pin down how long the dialog stays. The summary tests
 * also cover its closing callback and the choice of its picture.
 */
#include "slots/dialogs/win_dialogs.h"

#include "app/application.h"
#include "core/bus/notification_names.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

using WinDialogJourney = Testing::JourneyTest;
const std::string Root = Testing::DialogRoot;

TEST_F(WinDialogJourney, TheBigWinCountsUpThenClosesItself) {
    MakeDialog<BigWinDialogData>(1'234, nullptr)->Show();
    journey->WaitFor(Root + "/BigWinDialog/Panel");
    journey->Wait(0.5f);
    EXPECT_NE(journey->Text(Root + "/BigWinDialog/Panel/Won"), "$1,234") << "still counting";
    journey->Wait(0.8f);
    EXPECT_EQ(journey->Text(Root + "/BigWinDialog/Panel/Won"), "$1,234");
    // Makes 1.8 s since the panel was found, still inside the two seconds; the 0.3 s below brings
    // it to 2.1 s.
    journey->Wait(0.5f);
    EXPECT_TRUE(journey->Find(Root + "/BigWinDialog")) << "shows for 2 s";
    journey->Wait(0.3f);
    EXPECT_FALSE(journey->Find(Root + "/BigWinDialog"));
}

TEST_F(WinDialogJourney, TheJackpotShowsForThreeSeconds) {
    MakeDialog<JackpotDialogData>(5'000)->Show();
    journey->WaitFor(Root + "/JackpotDialog/Panel");
    // The amount is read at 2.7 s and the dialog must be gone at 3.2 s, which brackets the three
    // seconds.
    journey->Wait(2.7f);
    EXPECT_EQ(journey->Text(Root + "/JackpotDialog/Panel/Won"), "$5,000");
    journey->Wait(0.5f);
    EXPECT_FALSE(journey->Find(Root + "/JackpotDialog"));
}

// The summary's closing step unlocks the bet panel, then asks for the next auto-spin: once, whether
// its timer closes it or the back key does.
TEST_F(WinDialogJourney, TheSummaryRunsItsClosingStepOnceHoweverItCloses) {
    journey->App().Project().Get<ScreensAndDialogsModel>().IsInMachine = true;
    std::vector<std::string> calls;
    EventsManager::Instance().Subscribe<bool>(NotificationNames::ContinueAutoSpin,
                                              [&](bool) { calls.push_back("continue"); });
    for (const bool back : {false, true}) {
        // One list takes both kinds of call, so the comparison below checks order and count
        // together: a second run would leave four entries, not two.
        calls.clear();
        MakeDialog<FreeSpinSummaryDialogData>(0, 0, nullptr, [&] { calls.push_back("unlock"); })->Show();
        journey->WaitFor(Root + "/FreeSpinSummaryDialog/Panel");
        EXPECT_EQ(journey->Text(Root + "/FreeSpinSummaryDialog/Panel/Played/Spins"), "0");
        if (back) {
            journey->Wait(1);
            journey->Back();
        } else {
            journey->Wait(4.8f);
            EXPECT_TRUE(calls.empty()) << "shows for 5 s";
        }
        journey->Wait(0.5f);
        EXPECT_FALSE(journey->Find(Root + "/FreeSpinSummaryDialog")) << back;
        EXPECT_EQ(calls, (std::vector<std::string>{"unlock", "continue"})) << back;
    }
}

TEST_F(WinDialogJourney, TheSummaryKeepsItsOwnPictureWithoutTheMachines) {
    const SpriteRef machine = Sprite::Named("campaign_free_coins");
    for (const SpriteRef& given : {SpriteRef{}, machine}) {
        MakeDialog<FreeSpinSummaryDialogData>(12.5, 7, given, nullptr)->Show();
        journey->WaitFor(Root + "/FreeSpinSummaryDialog/Panel");
        journey->Step(2);
        const SpriteRef shown =
            journey->Get(Root + "/FreeSpinSummaryDialog/Panel/Background").Get<Image>()->Picture;
        EXPECT_TRUE(shown);
        // With an empty reference the shown picture must differ from the machine's; with the
        // machine's it must be that one. The check above rules out an empty picture in both
        // rounds.
        EXPECT_EQ(shown == machine, given == machine);
        EXPECT_EQ(journey->Text(Root + "/FreeSpinSummaryDialog/Panel/Played/Spins"), "7");
        journey->Wait(5.5f);
    }
}

}  // namespace
}  // namespace Quimbel
