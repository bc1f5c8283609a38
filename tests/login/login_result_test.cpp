/*
 * Feeds made-up gateway replies straight into the login by publishing LoginResponse, then looks at
 * what follows: a completed login, a dialog, attribution events or the login buttons again. The
 * small builders at the top make the replies, and two of the tests run a table of them. Every case
 * gets a new device and a new run, because a stored login or consent from the case before would
 * change what the next one does.
 */
#include "core/analytics/apps_flyer_vo.h"
#include "records/api/account_records.h"
#include "tests/login/login_fixture.h"

// What each gateway login reply leads to.
namespace Quimbel {
namespace {

using LoginResult = Testing::LoginTest;
const std::string Dialogs = Testing::DialogRoot;

// Success follows from the record being there, not from the code: Reply(404, Identified()) counts
// as a success, Reply(502, std::nullopt) does not.
Api::BasePayload<Api::LoginResponse> Reply(std::int64_t code, std::optional<Api::LoginResponse> record) {
    Api::BasePayload<Api::LoginResponse> result;
    result.ResponseCode = code;
    result.IsSuccess = record.has_value();
    result.Content = std::move(record);
    return result;
}

// Holds the id and the signature that a login needs to complete; taking the signature away is
// enough to stop it, as one of the cases below shows.
Api::LoginResponse Identified(std::optional<std::string> type = std::nullopt) {
    Api::LoginResponse record;
    record.customer_id = "1234";
    record.customer_signature = "signed";
    record.Type = std::move(type);
    return record;
}

// A record with a type and no identity, for replies that ask something of the player instead of
// signing them in.
Api::LoginResponse Typed(std::string type) {
    Api::LoginResponse record;
    record.Type = std::move(type);
    return record;
}

TEST_F(LoginResult, EachReplyEndsInTheLoginOrItsNotice) {
    Api::LoginResponse maintenance;
    maintenance.MaintenanaceFlag = true;
    maintenance.MaintenanaceMessage = "Back soon";
    maintenance.MaintenanaceTimeSec = 600;
    Api::LoginResponse unsigned_ = Identified();
    unsigned_.customer_signature.reset();
    struct Case {
        const char* Name;
        Api::BasePayload<Api::LoginResponse> Result;
        bool Completes;
        const char* Notice;  // the dialog's template, or none
    };
    // The code alone does not decide. An identity completes the login with 200 and even with 404,
    // but with 403 it still ends in the ban's dialog. Failures without a dialog of their own have
    // nullptr and are checked only for not completing.
    const Case cases[] = {
        {"accepted", Reply(200, Identified()), true, nullptr},
        {"an odd status with an identity", Reply(404, Identified()), true, nullptr},
        {"a proxy's error page", Reply(502, std::nullopt), false, nullptr},
        {"a record without a signature", Reply(200, unsigned_), false, nullptr},
        {"banned", Reply(403, Identified()), false, "SupportDialog"},
        {"maintenance", Reply(500, maintenance), false, "UnderMaintenanceDialog"},
        {"consent", Reply(400, Typed("gdpr")), false, "GenericDialog"},
        {"forced update", Reply(401, Typed("forced_update")), false, "ForceUpdateDialog"},
        {"no answer", Reply(0, std::nullopt), false, nullptr},
    };
    for (const Case& each : cases) {
        // Without a new home the guest of an accepted case would be signed in by itself at the
        // next start, and completions would no longer speak for the published reply alone.
        NewDevice();
        Run(true);
        EventsManager::Instance().Publish(NotificationNames::LoginResponse, each.Result);
        Step(40);
        EXPECT_EQ(completions, each.Completes ? 1 : 0) << each.Name;
        EXPECT_EQ(Session().CmsId(), each.Completes ? "1234" : "") << each.Name;
        // A completed login goes on to the game server, which in this test never answers.
        if (each.Notice) {
            EXPECT_TRUE(journey->Shows(Dialogs + "/" + each.Notice)) << each.Name;
        }
    }
}

TEST_F(LoginResult, EachOutcomeIsReportedForAttribution) {
    Api::LoginResponse newcomer = Identified();
    newcomer.is_new_user = true;
    Api::LoginResponse maintenance;
    maintenance.MaintenanaceFlag = true;
    maintenance.MaintenanaceMessage = "Back soon";
    struct Case {
        Api::BasePayload<Api::LoginResponse> Result;
        std::vector<std::string> Expected;
    };
    // The lists are compared whole, so order counts too: maintenance reports its message first and
    // its code second, while a 403 without a record has only the code to report.
    const Case cases[] = {
        {Reply(200, newcomer), {"unity_retention_day -1", "unity_login 200", "unity_first_login_v2 1234"}},
        {Reply(500, maintenance), {"unity_login_error Back soon", "unity_login_error 500"}},
        {Reply(403, std::nullopt), {"unity_login_error 403"}},
    };
    for (const Case& each : cases) {
        NewDevice();
        Run(true);
        std::vector<std::string> sent;
        EventsManager::Instance().Subscribe<AppsFlyerVo>(
            NotificationNames::SendAppsFlyerEvent, [&](const AppsFlyerVo& vo) {
                // Three prefixes pick out the events under test: unity_l lets unity_login and
                // unity_login_error through, unity_r the retention day and unity_f the first
                // login. Other events may be sent without upsetting the comparison.
                if (vo.EventName.starts_with("unity_l") || vo.EventName.starts_with("unity_r") ||
                    vo.EventName.starts_with("unity_f"))
                    sent.push_back(vo.EventName + " " + vo.Value);
            });
        EventsManager::Instance().Publish(NotificationNames::LoginResponse, each.Result);
        // No frame is stepped after the publish, so the events must have been sent while the reply
        // was being handled.
        EXPECT_EQ(sent, each.Expected) << each.Result.ResponseCode;
    }
}

TEST_F(LoginResult, TheConsentQuestionGivesTheLoginChoiceBackHoweverItCloses) {
    // The first two are paths below the dialog and are tapped; the third is no path and goes to
    // Back instead.
    for (const std::string way : {"Panel/PositiveHolder/Positive", "Panel/Close", "the back key"}) {
        NewDevice();
        Run(true);
        // The sign-in that meets the question goes unanswered itself.
        sandbox->ScriptGatewayFault("login", {.What = Sandbox::Fault::Kind::Late, .Seconds = 600});
        journey->Tap(std::string(Buttons) + "/GuestButton");
        EXPECT_FALSE(journey->Shows(std::string(Buttons) + "/GuestButton"));
        // The gateway's own reply is held back for 600 seconds, far longer than the test plays, so
        // this published one is the only answer the sign-in gets.
        EventsManager::Instance().Publish(NotificationNames::LoginResponse, Reply(400, Typed("gdpr")));
        journey->WaitFor(Dialogs + "/GenericDialog/Panel");
        EXPECT_EQ(journey->Text(Dialogs + "/GenericDialog/Panel/Title"), "MORE FREE COINS?");
        journey->Wait(0.7f);
        if (way == "the back key")
            journey->Back();
        else
            journey->Tap(Dialogs + "/GenericDialog/" + way);
        Step(30);
        EXPECT_FALSE(journey->Find(Dialogs + "/GenericDialog")) << way;
        EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton")) << way;
        journey->Tap(std::string(Buttons) + "/GuestButton");
        // Exactly 1 also shows that the sign-in interrupted by the question never completed.
        WaitUntil("a login after the question", [&] { return completions == 1; });
    }
}

}  // namespace
}  // namespace Quimbel
