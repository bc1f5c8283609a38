#include "login/services/facebook_service.h"

#include <algorithm>

#include "core/bus/notification_names.h"
#include "tests/login/outside_fixture.h"

namespace Quimbel {
namespace {

using SocialNetwork = Testing::OutsideTest;
using Services::FacebookService;

TEST_F(SocialNetwork, StartUpSaysOnceThatTheLoginMayGoOnThenOpensTheApp) {
    social.InitAtOnce = false;
    auto& ready = Watch(NotificationNames::ValidateBeforeLogin);
    std::vector<std::string> callsAtReady;
    EventsManager::Instance().Subscribe<int>(NotificationNames::ValidateBeforeLogin,
                                             [&](int) { callsAtReady = *social.Calls; });
    Start();
    EXPECT_TRUE(ready.empty());
    social.CompleteInit();
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].As<int>(), 0);
    EXPECT_EQ(callsAtReady, std::vector<std::string>{"Init"});
    EXPECT_EQ(*social.Calls, (std::vector<std::string>{"Init", "ActivateApp"}));
}

TEST_F(SocialNetwork, AnSdkReadyBeforeStartUpOnlyOpensTheApp) {
    social.CompleteInit();
    auto& ready = Watch(NotificationNames::ValidateBeforeLogin);
    Start();
    EXPECT_TRUE(ready.empty());
    EXPECT_EQ(*social.Calls, std::vector<std::string>{"ActivateApp"});
}

TEST_F(SocialNetwork, ALoginThatCannotStartAnswersAtOnceWithZero) {
    social.InitAtOnce = false;
    Start();
    auto& answers = Watch(NotificationNames::FacebookLoginResponse);
    Get<FacebookService>().Login();  // not ready
    social.CompleteInit();
    social.Token = AccessToken{"held-token", "fb-1"};
    Get<FacebookService>().Login();  // signed in already
    ASSERT_EQ(answers.size(), 2u);
    for (const Payload& answer : answers) EXPECT_TRUE(answer.Is<int>() && answer.As<int>() == 0);
    EXPECT_EQ(std::ranges::count(*social.Calls, "LogIn"), 0) << "no sign-in was started";
    EXPECT_EQ(session->FacebookId(), "fb-1") << "the session reads the SDK's token";
    EXPECT_EQ(session->FacebookToken(), "held-token");
}

TEST_F(SocialNetwork, TheSdksAnswerToASignInIsHandedOnAsItIs) {
    Start();
    auto& answers = Watch(NotificationNames::FacebookLoginResponse);
    const SocialLoginResult results[] = {
        {.Token = AccessToken{"t-9", "fb-9"}}, {.Cancelled = true}, {.Error = "The network refused."}};
    for (const SocialLoginResult& result : results) {
        social.Token.reset();
        Get<FacebookService>().Login();
        EXPECT_EQ(social.LoginPermissions, std::vector<std::string>{"public_profile"});
        ASSERT_TRUE(social.AnswerLogin(result));
        ASSERT_TRUE(answers.back().Is<SocialLoginResult>());
        const auto& handed = answers.back().Ref<SocialLoginResult>();
        EXPECT_EQ(handed.Token.has_value(), result.Token.has_value());
        EXPECT_EQ(handed.Cancelled, result.Cancelled);
        EXPECT_EQ(handed.Error, result.Error);
    }
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(SocialNetwork, LogoutSignsOutOnlyASignedInPlayer) {
    Start();
    Get<FacebookService>().Logout();
    EXPECT_EQ(std::ranges::count(*social.Calls, "LogOut"), 0);
    social.Token = AccessToken{"t", "fb"};
    Get<FacebookService>().Logout();
    EXPECT_EQ(std::ranges::count(*social.Calls, "LogOut"), 1);
    EXPECT_FALSE(social.Token);
}

TEST_F(SocialNetwork, TheEmailIsEmptyWithoutTheFieldAndAbsentWhenTheFieldIsEmpty) {
    Start();
    struct Case {
        GraphResult Answer;
        std::optional<std::string> Email;
    };
    for (const Case& each : {Case{{{"id", "1"}}, ""}, Case{{{"email", std::nullopt}}, std::nullopt},
                             Case{{{"email", "sunny@example.org"}}, "sunny@example.org"}}) {
        social.GraphAnswer = each.Answer;
        std::optional<std::optional<std::string>> got;
        Get<FacebookService>().GetEmail([&](const std::optional<std::string>& email) { got = email; });
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, each.Email);
    }
    EXPECT_EQ(social.Calls->back(), "Graph /me?fields=id,name,email");
}

// The SDK may answer after the service is gone; its callbacks then do nothing.
TEST_F(SocialNetwork, AnAnswerAfterTheServiceIsGoneIsDropped) {
    social.InitAtOnce = false;
    Start();
    auto& answers = Watch(NotificationNames::FacebookLoginResponse);
    auto& ready = Watch(NotificationNames::ValidateBeforeLogin);
    auto service = std::make_unique<FacebookService>(engine->ProjectInjector());
    service->Initialize();
    service.reset();
    social.CompleteInit();
    EXPECT_EQ(ready.size(), 1u) << "only the container's own service says so";

    service = std::make_unique<FacebookService>(engine->ProjectInjector());
    service->Login();
    ASSERT_TRUE(social.LoginPending());
    service.reset();
    social.AnswerLogin({.Cancelled = true});
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace Quimbel
