#include "lobby/top_bar/lobby_top_bar.h"
#include "slots/dialogs/paytable_dialogs.h"
#include "tests/slots/machine_fixture.h"

namespace Quimbel::Testing {
namespace {

using MachineSceneTest = MachineTest;

TEST_F(MachineSceneTest, ThePaytableEntryOpensTheMachinesOwnPaytable) {
    auto& bar = *Controller().Topbar->Get<LobbyTopBar>();
    bar.OnSettingsButtonClick();
    journey->Step();
    bar.OnPaytableClick();
    EXPECT_FALSE(bar._isSettingsOpen);
    journey->WaitFor(std::string(DialogRoot) + "/PaytableDialog/Panel");
    journey->Wait(0.7f);
    auto& dialog = *journey->Get(std::string(DialogRoot) + "/PaytableDialog").Get<PaytableDialog>();
    EXPECT_EQ(dialog.PageTitle->Text(), "WILD TRIDENT");
    EXPECT_TRUE(dialog.NextButton->GetObject().ActiveSelf()) << "the machine's pages are paged through";
}

}  // namespace
}  // namespace Quimbel::Testing
