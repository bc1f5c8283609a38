/*
 * Feeds sign-in answers to the running login by publishing them on the bus, in place of the
 * platform's own dialog. A successful answer leaves its mark in the player prefs and in the
 * connection status as a pending login request; a failed one leads to a notice and back to the
 * login buttons.
 */
#include "core/prefs/player_prefs_helper.h"
#include "platform/services/apple/apple_sign_in.h"
#include "server/connection/connection_status_model.h"
#include "tests/login/login_fixture.h"

namespace Quimbel {
namespace {

using AppleLogin = Testing::LoginTest;

TEST_F(AppleLogin, ASignInIsStoredAndItsNameGoesWithTheStoredAccountsLaterLogin) {
    Run(true);
    auto& status = journey->App().Project().Get<ConnectionStatusModel>();
    // A first sign-in brings the user's details, and the platform's later answers cannot be
    // counted on to repeat them.
    AppleSignInAnswer signIn;
    signIn.UserInfo.UserId = "apple-7";
    signIn.UserInfo.IdToken = "id-token";
    signIn.UserInfo.DisplayName = "Ana";
    EventsManager::Instance().Publish(NotificationNames::AppleLoginResponse, signIn);
    // The fallback is false, so a key that was never written fails the check.
    EXPECT_TRUE(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToApple, false));
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, ""), "apple-7");
    // The request is absent until a login is under way, so it is tested before it is read.
    ASSERT_TRUE(status.TempLoginRequest);
    EXPECT_EQ(status.TempLoginRequest->LoginType, "apple");

    // Holds nothing but the credential state. The id, token and name checked below can therefore
    // only come from what the first answer left behind.
    AppleSignInAnswer stored;
    stored.CredentialState = AppleCredentialState::Authorized;
    EventsManager::Instance().Publish(NotificationNames::AppleLoginResponse, stored);
    EXPECT_EQ(status.TempLoginRequest->Id, "apple-7");
    EXPECT_EQ(status.TempLoginRequest->Token, "id-token");
    EXPECT_EQ(status.TempLoginRequest->CustomerName, "Ana");
}

TEST_F(AppleLogin, AFailedSignInSendsNoLoginAndOffersTheChoiceAgain) {
    Run(true);
    auto& status = journey->App().Project().Get<ConnectionStatusModel>();
    AppleSignInAnswer failed;
    // The only field that is set, and enough to make the answer a failure.
    failed.Error = "";
    EventsManager::Instance().Publish(NotificationNames::AppleLoginResponse, failed);
    const std::string dialog = std::string(Testing::DialogRoot) + "/GenericDialog";
    journey->WaitFor(dialog + "/Panel");
    EXPECT_EQ(journey->Text(dialog + "/Panel/Title"), "Apple sign in error");
    // The failure must end before a request is made, not merely after one was refused.
    EXPECT_FALSE(status.TempLoginRequest);
    // Lets the dialog finish opening before its button is tapped.
    journey->Wait(0.7f);
    journey->Tap(dialog + "/Panel/Close");
    Step(10);
    EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton"));
}

}  // namespace
}  // namespace Quimbel
