#include "app/screen_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "platform/engine/objects/object.h"
#include "platform/services/sandbox/sandbox_sheet.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/fault_guard.h"

// The screen log, by which a run is followed from outside: one line as a dialog or a sheet comes, one
// as it goes, however it works in between.
namespace Quimbel {
namespace {

using ScreenLogJourney = Testing::JourneyTest;

std::vector<std::string> DialogAndSheetLines() {
    std::vector<std::string> lines;
    for (const std::string& line : Testing::LogLines())
        if (line.starts_with("Dialog ") || line.starts_with("Sheet ")) lines.push_back(line);
    return lines;
}

TEST_F(ScreenLogJourney, ADialogWorkingUnderTheSpinnerAndASheetOverItAreEachLoggedOnceAsTheyComeAndGo) {
    MakeDialog<GenericDialogData>("BUY", "A dialog that buys.", "OK")->Show();
    journey->Step(3 + DialogManager::PrepareFrames);
    ASSERT_TRUE(DialogManager::Instance().IsShowingDialog());

    // A purchase: the dialog puts the spinner up and the store's sheet comes over it.
    DialogManager::Instance().ShowLoading();
    ShowSandboxSheet({.Service = "In-app purchase", .Question = "Buy?"}, [](SandboxChoice) {});
    journey->Step(3);
    journey->Get("DontDestroyOnLoad/SandboxSheet").Get<SandboxSheet>()->Choose(SandboxChoice::Cancel);
    journey->Step(3);
    DialogManager::Instance().HideLoading();
    journey->Step(3);
    DialogManager::Instance().DismissCurretDialog();
    journey->Step(3);

    EXPECT_EQ(DialogAndSheetLines(),
              (std::vector<std::string>{"Dialog GenericDialog", "Sheet In-app purchase",
                                        "Sheet In-app purchase closed", "Dialog GenericDialog closed"}));
}

TEST_F(ScreenLogJourney, ADialogIsLoggedOnlyOnceItIsReady) {
    MakeDialog<GenericDialogData>("FIRST", "", "OK")->Show();
    journey->Step();
    ASSERT_TRUE(DialogManager::Instance().IsShowingLoading) << "the dialog makes its pictures first";
    EXPECT_TRUE(DialogAndSheetLines().empty());
    journey->Step(3 + DialogManager::PrepareFrames);
    EXPECT_EQ(DialogAndSheetLines(), std::vector<std::string>{"Dialog GenericDialog"});
}

}  // namespace
}  // namespace Quimbel
