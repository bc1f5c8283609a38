/*
 * Exercises the connection service from login to loss: what it sends, what it puts into the
 * session, which dialogs it opens and when it reconnects. The carrier and the HTTP side are test
 * doubles, so a test decides when a connection is accepted or lost and can read each message sent.
 * Pushed replies wait for the next step, and time moves only through Step and Wait. Notifications
 * picked with Heard are gathered in names in the order they arrive.
 */
#include <gtest/gtest.h>

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/helpers/extensions.h"
#include "core/helpers/level_helper.h"
#include "core/models/session_model.h"
#include "platform/services/device/platform_identity.h"
#include "records/game/records/account_records.h"
#include "records/game/records/hourly_records.h"
#include "records/game/server_message.h"
#include "server/connection/smart_fox_service.h"
#include "tests/server/connection/connection_journey.h"

namespace Quimbel {
namespace {

using Json = nlohmann::json;
using namespace GameServer;

class Service : public Testing::ConnectionJourney {
protected:
    // Each notification is stored by name, followed by "=" and its text when the payload holds a
    // string, as in "VALIDATE_BEFORE_LOBBY=smartfox". The name is copied into the handler, because
    // a string_view does not own its characters.
    void Heard(std::string_view name) {
        EventsManager::Instance().Subscribe<Payload>(
            name, [this, name = std::string(name)](const Payload& payload) {
                names.push_back(name + (payload.Is<std::string>() ? "=" + payload.As<std::string>() : ""));
            });
    }
    // Experience is the one value a test can choose, since the level is worked out from it.
    void LoginReply(std::int64_t exp = 0) {
        Records::LoginResponse login;
        login.id = 7;
        login.availableMoney = 250000;
        login.name = "cms-1";
        login.exp = exp;
        login.hcount = 3;
        Json message = Json::parse(WriteMessage("login", login));
        message["t"] = "ext";
        PushRaw(message);
        journey->Step();
    }

    std::vector<std::string> names;
};

TEST_F(Service, LoginSendsTheDigestAndTheClientsIdentityAndLogsNoSecret) {
    Connect();
    struct Case {
        LoginType Type;
        int Sent;
    };
    // WebGL is sent with the same number as Facebook, and Default with the same number as Guest.
    for (const Case& each :
         {Case{LoginType::Facebook, 1}, Case{LoginType::WebGL, 1}, Case{LoginType::Apple, 4},
          Case{LoginType::Guest, 3}, Case{LoginType::Default, 3}}) {
        Session().CurrentLoginType = each.Type;
        Get<SmartFoxService>().Login("cms-1", "s3cret-signature", true);
        // Reading Sent() also empties it, so index 0 is this pass's login and not the first one of
        // the loop.
        const Json login = Sent().at(0);
        EXPECT_EQ(login["t"], "login");
        EXPECT_EQ(login["zone"], "slotZ");
        EXPECT_EQ(login["user"], "cms-1");
        EXPECT_EQ(login["password"], Extensions::ToMD5("s3cret-signature", true));
        EXPECT_EQ(login["params"], Json({{"version", std::string(AppConfig::SlotTypeVersion)},
                                         {"cv", 11},
                                         {"cv2", 5},
                                         {"login_type", each.Sent},
                                         {"force", true}}));
    }
    // The digest is what goes to the game server, so it is searched for in the logs and request
    // bodies along with the raw signature. The size check makes sure that the searches look for a
    // full 32-character digest.
    const std::string digest = Extensions::ToMD5("s3cret-signature", true);
    ASSERT_EQ(digest.size(), 32u);
    journey->Step(2);
    EXPECT_EQ(ClientLog(), std::vector<std::string>(5, "Smartfox Login data cms-1"));
    for (const auto& sent : http->Requests()) {
        EXPECT_EQ(sent.Request.Url.find("s3cret"), std::string::npos);
        EXPECT_EQ(sent.Request.Body.find(digest), std::string::npos);
    }
    for (const std::string& line : Testing::LogLines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
        // The connection's session string must stay out of the log too.
        EXPECT_EQ(line.find(Connection().getSession()), std::string::npos) << line;
    }
}

TEST_F(Service, ASuccessfulLoginFillsTheSessionOpensTheGateAndAsksForTheLottery) {
    Connect();
    Heard(NotificationNames::ValidateBeforeLobby);
    // The experience of 2000 is turned into a level by the same helper the check uses, so the test
    // does not depend on the level table.
    LoginReply(2000);
    EXPECT_EQ(Session().ID, 7);
    EXPECT_EQ(Session().Balance(), 250000);
    EXPECT_EQ(Session().Username, "cms-1");
    EXPECT_EQ(Session().Level(), LevelHelper::GetLevel(2000, true));
    EXPECT_EQ(Session().HourlyBonusIndex(), 3);  // the server's count, less one
    EXPECT_EQ(names, (std::vector<std::string>{"VALIDATE_BEFORE_LOBBY=smartfox"}));
    // The lottery request is the last message out, after the login has been taken in.
    EXPECT_EQ(Sent().back()["cmd"], "ltrreq");
}

TEST_F(Service, AFailedLoginShowsItsErrorAndStillAsksForTheLottery) {
    Connect();
    struct Case {
        Json Message;
        const char* Shown;
    };
    // Three ways to fail: a login reply without parameters, an error with an empty message, which
    // falls back to a general text, and an error whose own message is shown as it came.
    for (const Case& each : {Case{{{"t", "ext"}, {"cmd", "login"}}, "Parameters not received from server."},
                             Case{{{"t", "loginError"}, {"message", ""}}, "Error occurred."},
                             Case{{{"t", "loginError"}, {"message", "Banned"}}, "Banned"}}) {
        PushRaw(each.Message);
        journey->Step();
        EXPECT_EQ(DialogTitle(), "GENERAL ERROR");
        EXPECT_EQ(journey->Text(std::string(Testing::DialogRoot) + "/GenericDialog/Panel/Content"),
                  each.Shown);
        EXPECT_EQ(Sent().back()["cmd"], "ltrreq");
        DialogManager::Instance().DismissCurretDialog();
        // The dismissed dialog gets 30 steps to go away, so the next case reads its own text.
        journey->Step(30);
    }
}

// A login that the game server never answers over a live connection would leave the player on a
// loading view for good: it ends in the connection error, which logs out. An answered one waits no more.
TEST_F(Service, ALoginLeftUnansweredOverALiveConnectionEndsInTheConnectionError) {
    Connect();
    Get<SmartFoxService>().Login("cms-1", "signature", false);
    LoginReply();
    // One second past the limit with no dialog shows that the reply ended the wait.
    journey->Wait(SmartFoxService::LoginAnswerSeconds + 1);
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog()) << "an answered login";

    Get<SmartFoxService>().Login("cms-1", "signature", false);
    // The second login gets its own full time: nothing one second before the limit, the error one
    // second after it.
    journey->Wait(SmartFoxService::LoginAnswerSeconds - 1);
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog()) << "the login is given its time";
    journey->Wait(2);
    ASSERT_TRUE(DialogManager::Instance().IsShowingDialog());
    EXPECT_EQ(DialogTitle(), "CONNECTION ERROR");
}

// Three connections, three outcomes. Without a signature nothing is announced. With one, the login
// can go on. On the web platform without one, the web login is requested instead.
TEST_F(Service, AConnectionAsksForTheLoginOnlyOnceTheGatewayHasSignedIn) {
    Heard(NotificationNames::LoginComplete);
    Heard(NotificationNames::WebGLLoginRequest);
    Connect();
    EXPECT_TRUE(names.empty());

    Session().CmsSignature = "signature";
    // The service's own Connect opens a new attempt, then the fixture's Connect brings it up.
    Connection().Connect();
    Connect();
    EXPECT_EQ(names, (std::vector<std::string>{"LOGIN_COMPLETE"}));

    Session().CmsSignature.reset();
    Identity().Platform = RuntimePlatform::Web;
    Connection().Connect();
    Connect();
    EXPECT_EQ(names.back(), "WEBGL_LOGIN_REQUEST");
}

TEST_F(Service, AConnectInsideTheDrainReplacesTheClientAndDropsTheRestOfItsEvents) {
    int replies = 0;
    EventsManager::Instance().Subscribe<Models::MoneyUpdateResponseModel>(
        [&](const Models::MoneyUpdateResponseModel&) { ++replies; });
    EventsManager::Instance().Subscribe<Response::ConnectResponse>([&](const Response::ConnectResponse&) {
        // The guard limits this to the first client. Without it, the second client's connect event
        // would replace that client as well.
        if (carrier.Opens() == 1) Connection().Connect();
    });
    // The accept and the reply are both queued before the step, so the reply is still waiting when
    // the handler of the connect event swaps the client.
    carrier.Accept();
    Push("smu", nullptr);
    journey->Step();
    EXPECT_EQ(replies, 0) << "an event of the replaced client";
    EXPECT_EQ(carrier.Opens(), 2);
    EXPECT_TRUE(Connection().IsConnecting());
    Connect();
    Push("smu", nullptr);
    journey->Step();
    EXPECT_EQ(replies, 1);
}

TEST_F(Service, AKickShowsTheKickedDialogAndAnyOtherLossStartsTheReconnect) {
    Heard(NotificationNames::SFSConnectionLost);
    Connect();
    // The reason arrives before the loss itself, which is how the loss is known to be a kick. The
    // number of opens stays at 1, so no reconnect is tried.
    PushRaw({{"t", "disconnect"}, {"reason", "kick"}});
    carrier.Lose();
    journey->Step();
    EXPECT_TRUE(Session().UserKicked);
    journey->WaitFor(std::string(Testing::DialogRoot) + "/KickedDialog", 2);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(carrier.Opens(), 1);

    // The flag is cleared by hand so that the next loss is judged as an ordinary one.
    Session().UserKicked = false;
    DialogManager::Instance().DismissCurretDialog();
    Connection().Connect();
    Connect();
    carrier.Lose();
    journey->Step();
    EXPECT_EQ(names, (std::vector<std::string>{"SFS_CONNECTION_LOST"}));
    EXPECT_EQ(carrier.Opens(), 3) << "the reconnect's first attempt";
    journey->Step(2);
    // Both losses log the first line, but only the kick logs its dialog.
    EXPECT_EQ(ClientLog(), (std::vector<std::string>{"Disconnect Impression", "Kick_Dialog_Imppression",
                                                     "Disconnect Impression"}));
    EXPECT_FALSE(Connection().IsConnected());
}

TEST_F(Service, TheStartUpScreenKeepsTheConnectionAliveEveryFifteenSeconds) {
    Connect();
    // Counts the pings since the last call, because Sent() is emptied as it is read.
    auto pings = [this] {
        int count = 0;
        for (const Json& message : Sent()) count += message.value("cmd", "") == "req_ping";
        return count;
    };
    journey->Wait(14);
    EXPECT_EQ(pings(), 0) << "the first ping went out before the connection was up, and was dropped";
    // 15.5 seconds in, the ping due at 15 has gone out. The next wait ends at 30.5 and takes in
    // the one due at 30.
    journey->Wait(1.5f);
    EXPECT_EQ(pings(), 1);
    journey->Wait(15);
    EXPECT_EQ(pings(), 1);
}

TEST_F(Service, AMaintenancePushOpensItsDialogOnlyWhenItSaysSo) {
    Connect();
    auto& push = Get<SfsPushEvents>();
    push.SubscribeToPushEvents();
    // The second call must not add a second listener, or one push would open one dialog and queue
    // another.
    push.SubscribeToPushEvents();
    struct Case {
        const char* Data;
        bool Shows;
    };
    // The message and the time may be missing, but "enable" has to be there and true. Another
    // event name or text that is not JSON opens nothing.
    for (const Case& each :
         {Case{R"({"event_name":"under_maintenance","enable":true,"message":"Back soon","time":90})", true},
          Case{R"({"event_name":"under_maintenance","enable":true})", true},
          Case{R"({"event_name":"under_maintenance","enable":false})", false},
          Case{R"({"event_name":"other","enable":true})", false},
          Case{R"({"event_name":"under_maintenance"})", false}, Case{"not json", false}}) {
        SCOPED_TRACE(each.Data);
        Push("res_notification",
             {{"$class", std::string(Records::SfsPushResponse::ClassName)}, {"data", each.Data}});
        journey->Step(3);
        // A dialog still in the queue counts as shown, since it may not have opened after three
        // steps.
        EXPECT_EQ(DialogManager::Instance().IsShowingDialog() || DialogManager::Instance().Queued() > 0,
                  each.Shows);
        EXPECT_LE(DialogManager::Instance().Queued(), 0u) << "one push, one dialog";
        if (DialogManager::Instance().IsShowingDialog()) DialogManager::Instance().DismissCurretDialog();
        journey->Step(30);
    }
}

// Built without an injector or a connection, so subscribing can only log the lack of one and
// return.
TEST(SfsPushEventsAlone, WithoutAConnectionItSaysSoAndListensToNothing) {
    SfsPushEvents push;
    push.SubscribeToPushEvents();
    EXPECT_TRUE(Testing::Logged("No game-server connection to hear pushes from"));
}

}  // namespace
}  // namespace Quimbel
