#include "login/services/apple_sign_in_service.h"

#include "core/bus/notification_names.h"
#include "tests/login/outside_fixture.h"

namespace Quimbel {
namespace {

using Services::AppleSignInService;

class AppleSignIn : public Testing::OutsideTest {
protected:
    AppleSignIn() {
        Start();
        answers = &Watch(NotificationNames::AppleLoginResponse);
    }
    void Store() {
        PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToApple, true);
        PlayerPrefsHelper::Set(PlayerPrefsKey::AppleId, "apple-7");
        PlayerPrefsHelper::Set(PlayerPrefsKey::AppleToken, "id-token-7");
    }
    const AppleSignInAnswer& Last() { return answers->back().Ref<AppleSignInAnswer>(); }

    std::vector<Payload>* answers = nullptr;
};

TEST_F(AppleSignIn, AStoredAccountIsCheckedAndOtherwiseThePlayerSignsIn) {
    Get<AppleSignInService>().Login();
    EXPECT_EQ(*apple.Calls, std::vector<std::string>{"Login"});
    apple.LoginCompletedCallbacks.Raise({.UserInfo = {.UserId = "apple-8", .IdToken = "tok"}});
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(Last().UserInfo.UserId, "apple-8");

    Store();
    Get<AppleSignInService>().Login();
    EXPECT_EQ(apple.Calls->back(), "CredentialState apple-7");
    EXPECT_EQ(apple.Calls->size(), 2u) << "no sign-in";
}

TEST_F(AppleSignIn, OneAnswerDetachesTheServiceFromEveryList) {
    Get<AppleSignInService>().Login();
    apple.ErrorCallbacks.Raise({.Error = "The player closed the sheet."});
    apple.LoginCompletedCallbacks.Raise({.UserInfo = {.UserId = "late"}});
    apple.ErrorCallbacks.Raise({.Error = "again"});
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(Last().Error, "The player closed the sheet.");
}

// Only an account that Apple still vouches for is sent on with its stored id and token; any other
// is forgotten, and the login path hears a failed sign-in.
TEST_F(AppleSignIn, AStoredAccountIsKeptOnlyWhileItsCredentialIsAuthorised) {
    struct Case {
        AppleCredentialState State;
        std::optional<std::string> Given, Error;
        bool Kept;
    };
    for (const Case& each :
         {Case{AppleCredentialState::Authorized, std::nullopt, std::nullopt, true},
          Case{AppleCredentialState::Revoked, std::nullopt, AppleSignInService::RevokedError, false},
          Case{AppleCredentialState::NotFound, std::nullopt, AppleSignInService::NotFoundError, false},
          Case{AppleCredentialState::Revoked, "Apple's own words", "Apple's own words", false}}) {
        Store();
        Get<AppleSignInService>().Login();
        apple.CredentialStateCallbacks.Raise({.CredentialState = each.State, .Error = each.Given});
        const auto state = static_cast<int>(each.State);
        EXPECT_EQ(Last().Error, each.Error) << state;
        EXPECT_EQ(Last().CredentialState, each.State) << state;
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, ""), each.Kept ? "apple-7" : "") << state;
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleToken, ""), each.Kept ? "id-token-7" : "")
            << state;
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToApple, false), each.Kept) << state;
    }
}

// A stored account checked where Apple cannot tell is forgotten like a revoked one, and the error
// goes on.
TEST_F(AppleSignIn, AStoredAccountThatTheSdkCannotCheckIsForgotten) {
    Store();
    Get<AppleSignInService>().Login();
    apple.ErrorCallbacks.Raise({.Error = "not available"});
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(Last().Error, "not available");
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, ""), "");
    EXPECT_FALSE(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToApple, false));
}

TEST_F(AppleSignIn, AnAnswerAfterTheServiceIsGoneIsDropped) {
    auto service = std::make_unique<AppleSignInService>(engine->ProjectInjector());
    service->Login();
    service.reset();
    apple.LoginCompletedCallbacks.Raise({.UserInfo = {.UserId = "apple-8"}});
    EXPECT_TRUE(answers->empty());
}

TEST(AppleSignInOnTheDesktop, EveryRequestFailsSayingItIsUnavailable) {
    UnavailableAppleSignIn desktop;
    std::vector<std::string> errors;
    desktop.ErrorCallbacks.Add(
        [&](const AppleSignInAnswer& answer) { errors.push_back(answer.Error.value_or("")); });
    desktop.Login();
    desktop.GetCredentialState("apple-7");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("not available"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Quimbel
