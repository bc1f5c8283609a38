/*
 * Drives the generic dialog through the running app: a request is queued with Show(), the test
 * waits for the panel to appear and settle, then taps a button and steps a frame before looking at
 * the result. The cases cover the callbacks, the one-button layout, the order in which waiting
 * requests come up, and the way an open dialog shields the screen beneath it.
 */
#include "core/dialogs/generic_dialog.h"

#include <fmt/format.h>

#include "core/bus/notification_names.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

using GenericDialogJourney = Testing::JourneyTest;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog";

TEST_F(GenericDialogJourney, EachButtonRunsItsCallbackThenCloses) {
    std::vector<std::string> calls;
    int idle = 0;
    EventsManager::Instance().Subscribe<bool>(NotificationNames::NoDialogQueuedOrShowing,
                                              [&](bool) { ++idle; });
    // Expected is the callback that must run last for that button. Close has none of its own and
    // answers "no", like the negative button.
    struct Case {
        const char* Button;
        const char* Expected;
    };
    for (const Case& each : {Case{"Panel/PositiveHolder/Positive", "yes"},
                             Case{"Panel/NegativeHolder/Negative", "no"}, Case{"Panel/Close", "no"}}) {
        MakeDialog<GenericDialogData>(
            "LOGOUT?", "Really?", "YES", [&] { calls.push_back("yes"); }, "NO",
            [&] { calls.push_back("no"); })
            ->Show();
        journey->WaitFor(Dialog + "/Panel");
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Title"), "LOGOUT?");
        // The panel exists before its entry has finished, so the wait lets the dialog settle
        // before it is tapped.
        journey->Wait(0.7f);
        journey->Tap(Dialog + "/" + each.Button);
        journey->Step();
        EXPECT_EQ(calls.back(), each.Expected) << each.Button;
        EXPECT_FALSE(journey->Find(Dialog)) << each.Button;
    }
    // The count runs over the whole loop: three dialogs closed one after another, each leaving the
    // queue empty, give 3.
    EXPECT_EQ(idle, 3) << "each close with nothing queued announces it";
}

TEST_F(GenericDialogJourney, WithoutANegativeTextOneButtonShowsCentred) {
    MakeDialog<GenericDialogData>("CONNECTION TIMEOUT", "Too slow.", "LOBBY")->Show();
    journey->WaitFor(Dialog + "/Panel");
    journey->Wait(0.7f);
    EXPECT_FALSE(journey->Shows(Dialog + "/Panel/NegativeHolder"));
    Object& positive = journey->Get(Dialog + "/Panel/PositiveHolder");
    EXPECT_EQ(positive.Position.x, 0);
}

TEST_F(GenericDialogJourney, TheHighestPriorityShowsFirstThenTheOldest) {
    auto first = MakeDialog<GenericDialogData>("A", "", "OK");
    auto urgent = MakeDialog<GenericDialogData>("B", "", "OK");
    // The priority is raised before any of the three is queued. They are then queued as A, B, C
    // with no frame between, so B wins by priority, and A goes before C because it has waited
    // longer: "BAC".
    urgent->Priority = Priority::High;
    auto later = MakeDialog<GenericDialogData>("C", "", "OK");
    for (const auto& request : {first, urgent, later}) request->Show();
    std::string order;
    for (int i = 0; i < 3; ++i) {
        journey->WaitFor(Dialog + "/Panel");
        order += journey->Text(Dialog + "/Panel/Title");
        journey->Wait(0.7f);
        journey->Tap(Dialog + "/Panel/PositiveHolder/Positive");
        journey->Step();
    }
    EXPECT_EQ(order, "BAC");
}

TEST_F(GenericDialogJourney, ATapIsRefusedWhenTheDialogCoversItsTarget) {
    MakeDialog<GenericDialogData>("Oops!", "", "OK")->Show();
    journey->WaitFor(Dialog + "/Panel");
    journey->Wait(0.7f);
    try {
        journey->Tap("Login/InitScreen/LoadingBar");
        FAIL() << "the tap went through the dialog";
    } catch (const JourneyError& error) {
        // Tap throws when something else would receive the touch, and its message names what is in
        // the way. Here that must be the dialog's tint, not some other object over the loading
        // bar.
        EXPECT_NE(std::string(error.what()).find("Tint"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Quimbel
