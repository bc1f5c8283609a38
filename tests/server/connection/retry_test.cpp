/*
 * Refuses, accepts and drops connections at chosen moments and checks how the game recovers: when
 * it tries again, which notifications it publishes and which dialog it shows. The carrier counts
 * each opening, with the game's own at start as the first, so the expected counts are one above
 * the number of retries. Game time passes through Step and Wait, which lets the tests pin the
 * three-second spacing closely. Refuse and Connect answer the attempt under way, so one must be
 * open when they are called.
 */
#include <gtest/gtest.h>

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "server/connection/connection_retry.h"
#include "server/connection/connection_status_model.h"
#include "tests/server/connection/connection_journey.h"

namespace Quimbel {
namespace {

class Retry : public Testing::ConnectionJourney {
protected:
    Retry() { Listen(); }

    // Subscriptions do not outlive the journey they were made in, so a test that restarts it has
    // to call this again.
    void Listen() {
        for (std::string_view name :
             {NotificationNames::LoginComplete, NotificationNames::SFSConnectionLost}) {
            EventsManager::Instance().Subscribe<Payload>(
                name, [this, name](const Payload&) { heard.emplace_back(name); });
        }
    }
    // Refuses the attempt under way and lets the game hear of it.
    void Refuse() {
        carrier.Refuse();
        journey->Step();
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
    bool Shows(const std::string& title) {
        const std::string path = std::string(Testing::DialogRoot) + "/GenericDialog/Panel/Title";
        // Looks the title up before reading it, so no dialog on screen counts as false.
        return journey->Find(path) && journey->Text(path) == title;
    }

    std::vector<std::string> heard;
};

TEST_F(Retry, ThreeAttemptsThreeSecondsApartThenOneConnectionError) {
    Refuse();
    EXPECT_EQ(carrier.Opens(), 2) << "the first attempt follows the failure at once";
    EXPECT_TRUE(Connection().IsConnecting());
    for (int attempt = 3; attempt <= 4; ++attempt) {
        Refuse();
        // Nothing may open by 2.7 seconds and the next attempt must be out by 3.1, which pins the
        // interval between the two.
        journey->Wait(2.7f);
        EXPECT_EQ(carrier.Opens(), attempt - 1);
        journey->Wait(0.4f);
        EXPECT_EQ(carrier.Opens(), attempt);
    }
    // Ends the third and last retry; the game gives up only when its interval has run out, so
    // LoginComplete is still unheard on the next line.
    Refuse();
    EXPECT_EQ(Count(NotificationNames::LoginComplete), 0);
    std::vector<std::size_t> dialogsAtLoginComplete;
    EventsManager::Instance().Subscribe<Payload>(NotificationNames::LoginComplete, [&](const Payload&) {
        // Adds the waiting dialogs and the one on screen, so 0 means that the error dialog had not
        // even been asked for when the login completed.
        dialogsAtLoginComplete.push_back(DialogManager::Instance().Queued() +
                                         DialogManager::Instance().IsShowingDialog());
    });
    journey->Wait(3.1f);
    EXPECT_EQ(carrier.Opens(), 4) << "three attempts, no more";
    EXPECT_EQ(Count(NotificationNames::LoginComplete), 1);
    // The login completion that the give-up publishes finds no connection and says so too.
    EXPECT_EQ(Count(NotificationNames::SFSConnectionLost), 5) << "each failure says so; no dialog for them";
    journey->Wait(1);
    EXPECT_TRUE(Shows("CONNECTION ERROR")) << "a login flow that never finished is not left waiting";
    EXPECT_EQ(dialogsAtLoginComplete, std::vector<std::size_t>{0}) << "the kick follows the completion";
    EXPECT_EQ(DialogManager::Instance().Queued(), 0u) << "one kick";
    DialogManager::Instance().DismissCurretDialog();
    // Ten more seconds would bring out a second dialog or a retry still running.
    journey->Wait(10);
    EXPECT_EQ(DialogManager::Instance().Queued(), 0u);
    EXPECT_FALSE(ConnectionRetry::Instance().IsRetrying());
}

TEST_F(Retry, AGiveUpLogsInAgainOrLogsOutByWhatTheSessionHasReached) {
    struct Case {
        const char* Name;
        bool FlowFinished, Promotions, LoggedIn;
        bool LoginComplete, ConnectionError;
    };
    // The flow is finished in all three cases, so the other two flags decide: loaded promotions or
    // a game server login are each enough for a new login completion, and with neither the player
    // gets the connection error.
    for (const Case& each : {Case{"in the lobby", true, true, false, true, false},
                             Case{"logged in to the game server", true, false, true, true, false},
                             Case{"neither", true, false, false, false, true}}) {
        SCOPED_TRACE(each.Name);
        Restart();
        heard.clear();
        Listen();
        Session().IsLoginFlowFinished = each.FlowFinished;
        Session().IsPromotionsLoaded = each.Promotions;
        Session().IsLoggedInToSmartfox = each.LoggedIn;
        // Four rounds are the opening attempt and three retries. Each wait is just over the
        // interval, so a fresh attempt is open when the next Refuse comes.
        for (int attempt = 0; attempt < 4; ++attempt) {
            Refuse();
            journey->Wait(3.05f);
        }
        journey->Wait(1);
        EXPECT_EQ(Count(NotificationNames::LoginComplete), each.LoginComplete ? 1 : 0);
        EXPECT_EQ(Shows("CONNECTION ERROR"), each.ConnectionError);
        EXPECT_FALSE(Connection().IsConnected());
    }
}

TEST_F(Retry, AConnectionOnTheThirdAttemptEndsTheRetryQuietly) {
    // These two refuse the opening attempt and the retry that follows it at once; the third
    // opening comes only after the wait.
    Refuse();
    Refuse();
    journey->Wait(3.05f);
    Connect();
    journey->Wait(3.05f);
    EXPECT_FALSE(ConnectionRetry::Instance().IsRetrying());
    // Long enough for three more intervals, so a retry that had not really ended would open again
    // or give up.
    journey->Wait(10);
    EXPECT_EQ(Count(NotificationNames::LoginComplete), 0);
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
    EXPECT_EQ(carrier.Opens(), 3);
}

TEST_F(Retry, ALossInAMachineTakesThePlayerToTheLobbyAndReconnects) {
    Connect();
    Get<ScreensAndDialogsModel>().IsInMachine = true;
    carrier.Lose();
    journey->Step();
    // The reconnect starts at once and does not wait for the player to answer the dialog.
    EXPECT_EQ(carrier.Opens(), 2);
    EXPECT_EQ(DialogTitle(), "CONNECTION TIMEOUT");
}

TEST_F(Retry, ATimeoutNoticeFromBeforeALogoutLeavesThePlayerAtTheLogin) {
    Connect();
    Session().IsLoginFlowFinished = true;
    Get<ScreensAndDialogsModel>().IsInMachine = true;
    carrier.Lose();
    journey->Step();
    // The notice was raised while there was a session and is tapped after the logout, so its
    // button has to go by the state at the tap.
    EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0);
    journey->Step(3);
    ASSERT_EQ(DialogTitle(), "CONNECTION TIMEOUT");
    journey->Tap(std::string(Testing::DialogRoot) + "/GenericDialog/Panel/PositiveHolder/Positive");
    journey->Wait(2);
    EXPECT_TRUE(journey->Find("Login"));
    EXPECT_FALSE(journey->Find("Lobby")) << "no lobby without a session";
}

TEST_F(Retry, ARelogInAskedForDuringTheReconnectRunsOnceItHasConnected) {
    // The relogin repeats this stored request, which is how its id and login type turn up in the
    // gateway call below.
    Get<ConnectionStatusModel>().TempLoginRequest = Api::ApiLoginRequest{.Id = "dev-1", .LoginType = "guest"};
    Refuse();
    Get<ConnectionStatusModel>().OnCmsLoginFail();
    journey->Step(2);
    EXPECT_TRUE(http->To("login").empty()) << "the relogin waits for the reconnect";
    Connect();
    journey->Wait(3.05f);
    EXPECT_TRUE(ConnectionRetry::Instance().IsRetrying()) << "the relogin has started";
    ASSERT_EQ(http->To("login").size(), 1u);
    EXPECT_EQ(http->To("login")[0]->Value("id"), "dev-1");
    EXPECT_EQ(http->To("login")[0]->Value("login_type"), "guest");
    // The gateway never answers here, so three attempts of three seconds each run out within this
    // wait and the retry gives up.
    journey->Wait(9.2f);
    EXPECT_FALSE(ConnectionRetry::Instance().IsRetrying());
    EXPECT_EQ(http->To("login").size(), 3u) << "one gateway login for each attempt";
    EXPECT_TRUE(Shows("CONNECTION ERROR")) << "three relogins that never reached the lobby";
}

// And the reverse: a connection lost while the relogin runs connects again once the relogin has
// brought the player in, rather than leaving the lobby without its game server.
TEST_F(Retry, AReconnectAskedForDuringTheReloginRunsOnceThePlayerIsIn) {
    Get<ConnectionStatusModel>().TempLoginRequest = Api::ApiLoginRequest{.Id = "dev-1", .LoginType = "guest"};
    Connect();
    Get<ConnectionStatusModel>().OnCmsLoginFail();
    journey->Step(2);
    ASSERT_EQ(http->To("login").size(), 1u);
    carrier.Lose();
    journey->Step();
    EXPECT_EQ(carrier.Opens(), 1) << "the reconnect waits for the relogin";
    // Set by hand because the gateway stays silent in this test; this flag is what tells the retry
    // that the relogin has succeeded.
    Session().IsLoginFlowFinished = true;
    journey->Wait(3.05f);
    EXPECT_EQ(carrier.Opens(), 2) << "the relogin is done, so the reconnect starts";
    Connect();
    journey->Wait(3.05f);
    EXPECT_FALSE(ConnectionRetry::Instance().IsRetrying());
    EXPECT_TRUE(Connection().IsConnected());
}

TEST_F(Retry, AConnectionDialogIsNotStackedOnItself) {
    auto& status = Get<ConnectionStatusModel>();
    // Three kicks of two kinds leave one dialog of each: one is on screen and the other waits,
    // hence a queue of 1.
    status.KickToLogin();
    status.KickToLogin();
    status.KickToLobby();
    journey->Step(3);
    EXPECT_EQ(DialogManager::Instance().Queued(), 1u) << "one of each";
    DialogManager::Instance().DismissCurretDialog();
    // Gives the dismissed dialog time to close and the waiting one time to come up, so that the
    // second dismissal meets it.
    journey->Step(40);
    DialogManager::Instance().DismissCurretDialog();
    journey->Step(40);
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
    status.KickToLogin();
    journey->Step(3);
    EXPECT_TRUE(Shows("CONNECTION ERROR")) << "once the first has gone, a new one shows";
}

TEST_F(Retry, NothingHappensWhileThePlayerIsKicked) {
    // Set before the refusal, the flag stops the retry and also the connection-lost notice, so not
    // even that is heard.
    Session().UserKicked = true;
    Refuse();
    EXPECT_EQ(carrier.Opens(), 1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Quimbel
