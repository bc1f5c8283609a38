/*
 * Shows the test dialog, which lives in a scene of its own, from a request and follows its
 * Continue button back to the login screen.
 */
#include "core/dialogs/test_screen_dialog.h"

#include "core/dialogs/dialog_manager.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

using TestScreenJourney = Testing::JourneyTest;

TEST_F(TestScreenJourney, TheSceneDialogShowsWithoutTheSpinnerAndLeadsBack) {
    auto request = MakeDialog<TestScreenDialogData>();
    request->SampleText = "never handed over";
    request->Show();
    const std::string panel = "Dialog/TestScreenDialog/Panel";
    journey->WaitFor(panel);
    journey->Step();
    EXPECT_FALSE(journey->Find("Login")) << "the dialog scene replaces the others";
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    EXPECT_EQ(journey->Text(panel + "/Title"), "TEST SCREEN");
    // The request's text does not reach the label; the panel shows a text of its own.
    EXPECT_NE(journey->Text(panel + "/SampleText"), "never handed over");
    journey->Tap(panel + "/Buttons/Continue");
    journey->WaitFor("Login/InitScreen");
    // Going back removes the dialog's scene too.
    EXPECT_FALSE(journey->Find("Dialog"));
}

}  // namespace
}  // namespace Quimbel
