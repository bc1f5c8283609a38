#include "core/analytics/apps_flyer_vo.h"
#include "tests/login/login_fixture.h"

// The hosting page's answer to the web build's login.
namespace Quimbel {
namespace {

using WebLogin = Testing::LoginTest;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog";

TEST_F(WebLogin, AFailureAsksToReconnectAndEachWayOutTriesAgain) {
    for (const std::string way : {"Panel/PositiveHolder/Positive", "Panel/Close", "the back key"}) {
        Run(true);
        Step(5);
        int retries = 0;
        EventsManager::Instance().Subscribe<int>(NotificationNames::ValidateBeforeLogin,
                                                 [&](int) { ++retries; });
        EventsManager::Instance().Publish<std::string>(NotificationNames::WebGLLoginResponse, "failed");
        journey->WaitFor(Dialog + "/Panel");
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Title"), "ERROR");
        journey->Wait(0.7f);
        if (way == "the back key")
            journey->Back();
        else
            journey->Tap(Dialog + "/" + way);
        Step(5);
        EXPECT_FALSE(journey->Find(Dialog)) << way;
        EXPECT_EQ(retries, 1) << way;
        EXPECT_TRUE(Session().CmsId().empty()) << way;
    }
}

// The login is attributed as on the gateway's path, before it completes.
TEST_F(WebLogin, TheLoginDataFillsTheSessionAndCompletesTheLogin) {
    struct Case {
        const char* Message;
        bool Completes;
        std::vector<std::string> Sent;
    };
    for (const Case& each : {
             Case{R"({"LoginData": {"customer_id": "77", "customer_signature": "s", "gate_token": "t1"}})",
                  true,
                  {"unity_retention_day -1", "unity_login 0", "LOGIN_COMPLETE"}},
             Case{R"({"LoginData": {"customer_id": "77", "customer_signature": "s", "gate_token": "t1",
                               "days_since_install": "12"}})",
                  true,
                  {"unity_retention_day 12", "unity_login 0", "LOGIN_COMPLETE"}},
             Case{R"({"LoginData": {"customer_id": "77", "_downForMaintenance": true}})",
                  false,
                  {"unity_retention_day -1", "unity_login_error 0"}},
             Case{R"({"LoginData": {"_downForMaintenance": true, "_maintenanceMessage": "Back soon"}})",
                  false,
                  {"unity_retention_day -1", "unity_login_error Back soon"}},
             Case{R"({"Other": 1})", false, {}},
             Case{"not a login", false, {}},
         }) {
        Run(true);
        Step(5);
        std::vector<std::string> sent;
        EventsManager::Instance().Subscribe<AppsFlyerVo>(
            NotificationNames::SendAppsFlyerEvent, [&](const AppsFlyerVo& vo) {
                if (vo.EventName.starts_with("unity_l") || vo.EventName.starts_with("unity_r"))
                    sent.push_back(vo.EventName + " " + vo.Value);
            });
        EventsManager::Instance().Subscribe<int>(NotificationNames::LoginComplete,
                                                 [&](int) { sent.push_back("LOGIN_COMPLETE"); });
        EventsManager::Instance().Publish<std::string>(NotificationNames::WebGLLoginResponse, each.Message);
        Step(5);
        EXPECT_EQ(completions, each.Completes ? 1 : 0) << each.Message;
        EXPECT_EQ(sent, each.Sent) << each.Message;
        if (each.Completes) {
            EXPECT_EQ(Session().CmsId(), "77");
            EXPECT_EQ(Session().SessionToken, "t1");
        }
    }
}

}  // namespace
}  // namespace Quimbel
