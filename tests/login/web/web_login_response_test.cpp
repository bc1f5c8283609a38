#include "tests/login/login_fixture.h"

// The hosting page's answer to the web build's login.
namespace Quimbel {
namespace {

using WebLogin = Testing::LoginTest;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog";

TEST_F(WebLogin, AFailureAsksToReconnectAndEachWayOutTriesAgain) {
    for (const char* way : {"Panel/PositiveHolder/Positive", "Panel/Close"}) {
        Run(true);
        Step(5);
        int retries = 0;
        EventsManager::Instance().Subscribe<int>(NotificationNames::ValidateBeforeLogin,
                                                 [&](int) { ++retries; });
        EventsManager::Instance().Publish<std::string>(NotificationNames::WebGLLoginResponse, "failed");
        journey->WaitFor(Dialog + "/Panel");
        EXPECT_EQ(journey->Text(Dialog + "/Panel/Title"), "ERROR");
        journey->Wait(0.7f);
        journey->Tap(Dialog + "/" + way);
        Step(5);
        EXPECT_EQ(retries, 1) << way;
        EXPECT_TRUE(Session().CmsId().empty()) << way;
    }
}

TEST_F(WebLogin, TheLoginDataFillsTheSessionAndCompletesTheLogin) {
    struct Case {
        const char* Message;
        bool Completes;
    };
    for (const Case& each : {
             Case{R"({"LoginData": {"customer_id": "77", "customer_signature": "s", "gate_token": "t1"}})",
                  true},
             Case{R"({"LoginData": {"customer_id": "77", "_downForMaintenance": true}})", false},
             Case{R"({"Other": 1})", false},
             Case{"not a login", false},
         }) {
        Run(true);
        Step(5);
        EventsManager::Instance().Publish<std::string>(NotificationNames::WebGLLoginResponse, each.Message);
        Step(5);
        EXPECT_EQ(completions, each.Completes ? 1 : 0) << each.Message;
        if (each.Completes) {
            EXPECT_EQ(Session().CmsId(), "77");
            EXPECT_EQ(Session().SessionToken, "t1");
        }
    }
}

}  // namespace
}  // namespace Quimbel
