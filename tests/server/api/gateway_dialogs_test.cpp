#include "app/application.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "server/api/api_service.h"
#include "server/api/smart_link_dialog_data.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/scripted_http_client.h"

// The gateway replies that lead to dialogs: smart links and the account merge, in the running game.
namespace Quimbel {
namespace {

using Testing::ScriptedHttpClient;
const std::string Generic = std::string(Testing::DialogRoot) + "/GenericDialog";
const std::string Support = std::string(Testing::DialogRoot) + "/SupportDialog";
const std::string SmartLink = std::string(Testing::DialogRoot) + "/SmartLinkDialog";

// Stands in for the store's smart-link dialog: shows what it was asked to.
class SmartLinkStandIn final : public BaseDialog<SmartLinkDialogData> {
public:
    // Static because the dialog is created from a scene template and the test holds no pointer to
    // it. It is reset once per fixture and not between cases, so it proves a showing only for the
    // first case that expects this dialog.
    static inline std::optional<Api::SmartLinkBonus> Shown;

protected:
    void Start() override {
        // Kept as a copy, so the test can still read it when the dialog is gone.
        Shown = Data()->Data;
        DialogManager::Instance().DialogDoneLoading();
    }
};

class GatewayDialogs : public Testing::JourneyTest {
protected:
    // Start is off so that the constructor can change bindings first; the application is started
    // further down.
    GatewayDialogs() : JourneyTest({.Start = false}), http(journey->GetEngine()) {
        Injector& project = journey->App().Project();
        project.BindInstance<HttpClient>(http);
        // The name is the one the SmartLink path ends with. The template must exist before a reply
        // asks for the dialog.
        journey->GetEngine().GetScenes().RegisterTemplate("SmartLinkDialog",
                                                          [](Object& root) { root.Add<SmartLinkStandIn>(); });
        // Being static, the value would otherwise survive from an earlier test in the same
        // process.
        SmartLinkStandIn::Shown.reset();
        journey->App().Start();
        journey->Step(2);
        api = &project.Get<ApiService>();
        session = &project.Get<SessionModel>();
        session->SetCmsId("42");
        // Comes back in the merge test, where the game server login is expected as "login 42
        // sig-42".
        session->CmsSignature = "sig-42";
        session->SessionToken = "tok-1";
    }

    // Answers the newest request, so it must directly follow the call under test: a client-log
    // event sent in between would take the answer. At least one request must exist, or the index
    // wraps around.
    void Reply(ScriptedHttpClient::Answer answer) {
        http.Reply(http.Requests().size() - 1, std::move(answer));
        journey->Step(2);
    }
    // The client-log events sent since `from`, as "message/entity_type/item".
    std::vector<std::string> ClientLogs(std::size_t from) const {
        std::vector<std::string> events;
        for (std::size_t i = from; i < http.Requests().size(); ++i) {
            const auto& sent = http.Requests()[i];
            if (sent.Path() != "clientLog") continue;
            // A field that was not sent becomes "-". An impression without an item reads "BI Event
            // - Impression/bonus_claimed/-", and an event with none of the three fields reads
            // "-/-/-".
            events.push_back(sent.Value("message").value_or("-") + "/" +
                             sent.Value("entity_type").value_or("-") + "/" +
                             sent.Value("item").value_or("-"));
        }
        return events;
    }

    ScriptedHttpClient http;
    ApiService* api = nullptr;
    SessionModel* session = nullptr;
};

TEST_F(GatewayDialogs, ASmartLinkReplyShowsTheFirstOfBonusClaimedExpiredAndInvalid) {
    struct Case {
        const char* Name;
        ScriptedHttpClient::Answer Reply;
        std::string Dialog;  // empty: none
        // Used only for the generic and support dialogs. Button is a path below the dialog's own.
        std::string Title, Content, Button;
        std::vector<std::string> Logs;  // the impression, then the click of the dialog's button
    };
    // Replies that set several flags fix the precedence: a bonus wins over claimed, and expired
    // over invalid. The last four show no dialog but differ in the log: a reply with just the
    // token sends an event without fields, an unreadable one sends cms_response_fail, and a 500 or
    // a missing token sends nothing.
    const std::vector<Case> cases{
        {"a bonus, also claimed",
         {200, R"({"_token":"t","claimed":true,"bonus":{"currencyAmount":2500.50,"loyaltyMultiplier":2}})"},
         SmartLink,
         "",
         "",
         "",
         {"BI Event - Impression/bonus_recieve/-"}},
        {"claimed",
         {200, R"({"_token":"t","claimed":true})"},
         Generic,
         "Bonus Claimed",
         "Looks like you already claimed this bonus.\nWe promise more bonuses are on the way!",
         "Panel/PositiveHolder/Positive",
         {"BI Event - Impression/bonus_claimed/-", "BI Event - Click/bonus_claimed/ok"}},
        {"expired",
         {200, R"({"_token":"t","expired":true,"invalid":true,"expire_date":"May 1st, 10:00 PM"})"},
         Generic,
         "Bonus Expired",
         "Sorry... this bonus expired on May 1st, 10:00 PM\nMore Bonuses are on the way!",
         "Panel/PositiveHolder/Positive",
         {"BI Event - Impression/bonus_expired/-", "BI Event - Click/bonus_expired/ok"}},
        {"invalid",
         {200, R"({"_token":"t","invalid":true})"},
         Support,
         "Oops!",
         "Looks like something went wrong...Please try again or contact our support.",
         "Panel/Negative",
         {"BI Event - Impression/bonus_invalid/-"}},
        {"none of them: the standard keys alone", {200, R"({"_token":"t"})"}, "", "", "", "", {"-/-/-"}},
        {"not accepted", {500, R"({"_token":"t","claimed":true})"}, "", "", "", "", {}},
        {"without a token", {200, R"({"claimed":true})"}, "", "", "", "", {}},
        {"unreadable", {200, R"({"_token":"t","claimed":tr)"}, "", "", "", "", {"cms_response_fail/-/-"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        api->CollectSmartLink("42", "CODE-1");
        // Taken before the reply, so events of earlier cases are left out and those caused by this
        // reply are all included.
        const std::size_t from = http.Requests().size();
        Reply(each.Reply);
        // Cases that expect no dialog wait as long as the others; without that, its absence would
        // prove little.
        journey->Wait(0.7f);
        // All three are looked up each time, so a wrong or second dialog fails as well. With an
        // empty Dialog none may be found.
        for (const std::string& dialog : {Generic, Support, SmartLink}) {
            EXPECT_EQ(journey->Find(dialog) != nullptr, dialog == each.Dialog) << dialog;
        }
        if (each.Dialog == SmartLink) {
            ASSERT_TRUE(SmartLinkStandIn::Shown);
            // The trailing zero must survive: the amount is 2500.50 in the reply and may not turn
            // into 2500.5.
            EXPECT_EQ(SmartLinkStandIn::Shown->CurrencyAmount.ToString(), "2500.50");
            DialogManager::Instance().DismissCurretDialog();
        } else if (!each.Dialog.empty()) {
            EXPECT_EQ(journey->Text(each.Dialog + "/Panel/Title"), each.Title);
            EXPECT_EQ(journey->Text(each.Dialog + "/Panel/Content"), each.Content);
            journey->Tap(each.Dialog + "/" + each.Button);
        }
        journey->Step(2);
        EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
        // Compared only after the tap, because the click event is part of the expected list.
        EXPECT_EQ(ClientLogs(from), each.Logs);
    }
}

// A merge counts only if the reply is accepted and its status is true. The 500 with a true status
// and the 200 with a false one each fail one half of that.
TEST_F(GatewayDialogs, OnlyAnAcceptedMergeThatWasMadeSwitchesToTheSocialLogin) {
    struct Case {
        const char* Name;
        ScriptedHttpClient::Answer Reply;
        bool Merged;
    };
    for (const Case& each : {Case{"made", {200, R"({"status":true,"action_type":"merge"})"}, true},
                             Case{"read but not made", {200, R"({"status":false})"}, false},
                             Case{"an error with a body", {500, R"({"status":true})"}, false},
                             Case{"no answer", {0, ""}, false}, Case{"unreadable", {200, "<html>"}, false}}) {
        SCOPED_TRACE(each.Name);
        // Put back for every case: the successful merge comes first and leaves the Facebook login
        // behind, which would make the later checks fail.
        PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToFacebook, false);
        session->SetCurrentLoginType(LoginType::Guest);
        // Records the calls in order, so the test also proves that the logout comes before the new
        // login.
        std::vector<std::string> gameServer;
        api->LogoutFromGameServer = [&] { gameServer.push_back("logout"); };
        api->LoginToGameServer = [&](const std::string& cid, const std::string& signature, bool) {
            gameServer.push_back("login " + cid + " " + signature);
        };
        int toLogin = 0;
        const Guid listening =
            EventsManager::Instance().Subscribe(NotificationNames::GoToScreen, [&](const Payload& p) {
                // The payload's type is tested before it is read, and only a move to the login
                // screen adds one.
                toLogin += p.Is<eScreenType>() && p.Ref<eScreenType>() == eScreenType::Login;
            });
        api->MergeAccounts("fb-9", "device-7", 1);
        Reply(each.Reply);
        journey->Wait(0.7f);
        // Ends the counting before any button is tapped and before `toLogin`, which the handler
        // refers to, goes out of scope.
        EventsManager::Instance().Unsubscribe(NotificationNames::GoToScreen, listening);
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToFacebook, false), each.Merged);
        EXPECT_EQ(session->CurrentLoginType, each.Merged ? LoginType::Facebook : LoginType::Guest);
        const std::vector<std::string> expected{"logout", "login 42 sig-42"};
        EXPECT_EQ(gameServer, each.Merged ? expected : std::vector<std::string>());
        EXPECT_EQ(toLogin, each.Merged ? 1 : 0);
        if (!each.Merged) {
            EXPECT_EQ(journey->Text(Generic + "/Panel/Title"), "Login Failed");
            EXPECT_EQ(journey->Text(Generic + "/Panel/Content"), "Login to facebook failed.");
            EXPECT_EQ(journey->Text(Generic + "/Panel/PositiveHolder/Positive"), "Close");
            journey->Tap(Generic + "/Panel/PositiveHolder/Positive");
            journey->Step(2);
        } else {
            journey->Wait(0.5f);
        }
        // Holds for both outcomes: a failed merge has had its dialog closed by the tap, and a
        // successful one must not have opened any, even after the longer wait.
        EXPECT_FALSE(journey->Find(Generic));
    }
}

}  // namespace
}  // namespace Quimbel
