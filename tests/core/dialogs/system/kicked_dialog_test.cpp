#include "core/dialogs/system/kicked_dialog.h"

#include "app/application.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "tests/core/dialogs/system/system_dialog_journey.h"

namespace Quimbel {
namespace {

// Records what the dialog asks of the server connection, and whether it was still up at the time.
struct ServerCalls final : IKickedDialogServer {
    void SendClientLog(std::string_view message) override { Calls.emplace_back(message); }
    void ReconnectUnlessConnected() override {
        // The answer depends on the dialog still being up, so a plain "reconnect" in the list
        // proves that the dialog had gone before the connection was asked for.
        Calls.emplace_back(DialogManager::Instance().IsShowingDialog() ? "reconnect (dialog up)"
                                                                       : "reconnect");
    }
    std::vector<std::string> Calls;
};

class KickedJourney : public Testing::SystemDialogJourney {
protected:
    SessionModel& Session() { return journey->App().Project().Get<SessionModel>(); }
    ScreensAndDialogsModel& Screens() { return journey->App().Project().Get<ScreensAndDialogsModel>(); }
};

TEST_F(KickedJourney, ReloadClearsTheKickLogsAndReconnectsOnceClosed) {
    ServerCalls server;
    // Bound before the dialog opens, so that the log line for its appearance is recorded too.
    journey->App().Project().BindInstance<IKickedDialogServer>(server);
    Session().UserKicked = true;
    const std::string path = Open(MakeDialog<KickedDialogData>(), "KickedDialog");
    EXPECT_TRUE(Screens().IsBlockedToExit);
    journey->Back();
    journey->Step();
    EXPECT_TRUE(Showing(path)) << "the back key must not leave the session kicked";

    journey->Tap(path + "/Panel/Reload");
    journey->Step();
    EXPECT_FALSE(Session().UserKicked);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(journey->Find(path));
    EXPECT_FALSE(Screens().IsBlockedToExit);
    // The texts must match exactly, spelling included. The order matters as well: both log lines
    // come before the reconnect, which waits for the close.
    EXPECT_EQ(server.Calls,
              (std::vector<std::string>{"Kick_Dialog_Imppression", "Kick_Dialog_Reload", "reconnect"}));
}

TEST_F(KickedJourney, WithoutAServerConnectionOrClosedByOtherCodeNothingStaysStuck) {
    // No server is bound in this test, so Reload has nothing to log to or reconnect with, and
    // still has to clear the flag and lift the block.
    Session().UserKicked = true;
    const std::string path = Open(MakeDialog<KickedDialogData>(), "KickedDialog");
    journey->Tap(path + "/Panel/Reload");
    journey->Step();
    EXPECT_FALSE(Session().UserKicked);
    EXPECT_FALSE(Screens().IsBlockedToExit);

    Open(MakeDialog<KickedDialogData>(), "KickedDialog");
    // Closed without any button, so the block has to be lifted by the dialog's going away and not
    // by the Reload handler.
    DialogManager::Instance().DismissCurretDialog();
    journey->Step();
    EXPECT_FALSE(Screens().IsBlockedToExit) << "the back key works again once the dialog is gone";
}

// A failed reply's notice closes whatever dialog is current before it shows.
TEST_F(KickedJourney, AKickClosedByAnotherNoticeComesBackUntilItsReload) {
    ServerCalls server;
    journey->App().Project().BindInstance<IKickedDialogServer>(server);
    Session().UserKicked = true;
    const std::string path = Open(MakeDialog<KickedDialogData>(), "KickedDialog");
    DialogManager::Instance().DismissCurretDialog();
    MakeDialog<GenericDialogData>("GENERAL ERROR", "Error occurred.", "OK")->Show();
    journey->Step();
    // The dismissal did not touch the flag. That is what brings the dialog back once the notice is
    // out of the way.
    EXPECT_TRUE(Session().UserKicked);

    journey->WaitFor(PathOf("GenericDialog") + "/Panel");
    journey->Wait(0.7f);
    journey->Back();
    journey->Step();
    EXPECT_FALSE(journey->Find(PathOf("GenericDialog")));
    // The test never queues the kicked dialog a second time; it returns by itself after the notice
    // closes.
    journey->WaitFor(path + "/Panel/Reload");
    journey->Wait(0.7f);
    journey->Tap(path + "/Panel/Reload");
    journey->Step();
    EXPECT_FALSE(Session().UserKicked);
    EXPECT_FALSE(journey->Find(path));
    // Just the last call is compared, since the dialog has been up twice and the earlier entries
    // include those from its first showing.
    EXPECT_EQ(server.Calls.back(), "reconnect");
}

}  // namespace
}  // namespace Quimbel
