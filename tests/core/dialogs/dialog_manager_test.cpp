#include "core/dialogs/dialog_manager.h"

#include "core/dialogs/generic_dialog.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

using DialogQueueJourney = Testing::JourneyTest;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog";

// A dialog that says it is ready more than once, in one frame or in several, plays its entry once
// and settles at its full size.
TEST_F(DialogQueueJourney, AnEntryPlaysOnceHoweverOftenTheDialogSaysItIsReady) {
    MakeDialog<GenericDialogData>("READY", "Twice over.", "OK")->Show();
    journey->WaitFor(Dialog + "/Panel");
    journey->Step(3);
    DialogManager::Instance().DialogDoneLoading();
    DialogManager::Instance().DialogDoneLoading();
    journey->Step(4);
    DialogManager::Instance().DialogDoneLoading();
    journey->Wait(1.5f);
    const Object& dialog = journey->Get(Dialog);
    EXPECT_EQ(dialog.Scale, glm::vec2(1, 1));
    EXPECT_EQ(dialog.Alpha, 1);
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);

    // The next dialog plays its own entry.
    journey->Tap(Dialog + "/Panel/PositiveHolder/Positive");
    MakeDialog<GenericDialogData>("NEXT", "", "OK")->Show();
    journey->WaitFor(Dialog + "/Panel");
    journey->Step(2);
    EXPECT_LT(journey->Get(Dialog).Scale.x, 1) << "the second dialog grows in";
    journey->Wait(1.5f);
    EXPECT_EQ(journey->Get(Dialog).Scale, glm::vec2(1, 1));
}

}  // namespace
}  // namespace Quimbel
