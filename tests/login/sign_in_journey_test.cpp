#include "core/bus/notification_names.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/apple/apple_sign_in.h"
#include "platform/services/device/platform_identity.h"
#include "platform/services/social/sandbox_social_sdk.h"
#include "tests/login/login_fixture.h"

// The ways in through the outside services: the social network's sheet, a stored Apple account on an
// iPhone, and the web build, which always signs in through the social network.
namespace Quimbel {
namespace {

using SignInJourney = Testing::LoginTest;
const std::string Sheet = "DontDestroyOnLoad/SandboxSheet/Sheet";
const std::string Notice = std::string(Testing::DialogRoot) + "/GenericDialog";

TEST_F(SignInJourney, TheSocialSheetSignsInOrItsNoticeGivesTheChoiceBack) {
    UseSandboxSignIn();
    struct Case {
        const char* Choice;
        const char* Notice;  // none: signed in
    };
    const Case cases[] = {
        {"Accept", nullptr},
        {"Cancel", "FacebookLoginResponseCommand - Error Connecting to Facebook"},
        {"Error", SandboxSocialSdk::FailureText},
    };
    for (const Case& each : cases) {
        NewDevice();
        Run(true);
        journey->Tap(std::string(Buttons) + "/FacebookButton");
        journey->WaitFor(Sheet + "/Accept");
        journey->Wait(0.5f);
        journey->Tap(Sheet + "/" + each.Choice);
        if (!each.Notice) {
            WaitUntil("the social login", [&] { return completions == 1; });
            EXPECT_TRUE(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToFacebook, false));
            EXPECT_EQ(Session().CurrentLoginType, LoginType::Facebook);
            WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
            continue;
        }
        journey->WaitFor(Notice + "/Panel");
        EXPECT_EQ(journey->Text(Notice + "/Panel/Content"), each.Notice) << each.Choice;
        journey->Wait(0.7f);
        journey->Tap(Notice + "/Panel/PositiveHolder/Positive");
        Step(10);
        EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton")) << each.Choice;
        EXPECT_EQ(completions, 0) << each.Choice;
    }
}

TEST_F(SignInJourney, TheBackKeyCancelsTheSheetAndNothingBehindItActs) {
    UseSandboxSignIn();
    Run(true);
    int backs = 0;
    EventsManager::Instance().Subscribe<int>(NotificationNames::GoBack, [&](int) { ++backs; });
    journey->Tap(std::string(Buttons) + "/FacebookButton");
    journey->WaitFor(Sheet + "/Accept");
    journey->Back();
    Step(2);
    EXPECT_FALSE(journey->Find(Sheet)) << "the back key closes the sheet";
    EXPECT_EQ(backs, 0) << "the game behind the sheet never heard the back key";
    journey->WaitFor(Notice + "/Panel");
    EXPECT_EQ(journey->Text(Notice + "/Panel/Title"), "FACEBOOK LOGIN FAILED");
    EXPECT_FALSE(journey->Find(std::string(Testing::DialogRoot) + "/QuitValidationDialog"));
}

TEST_F(SignInJourney, AnIPhoneSignsItsStoredAppleAccountInAtStart) {
    RecordingAppleSignIn apple;
    platform = [&](Injector& project) { project.BindInstance<IAppleSignIn>(apple); };
    beforeStart = [&] {
        Identity().Platform = RuntimePlatform::IPhone;
        PlayerPrefsHelper::Set(PlayerPrefsKey::FirstLogIn, false);
        PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToApple, true);
        PlayerPrefsHelper::Set(PlayerPrefsKey::AppleId, "apple-7");
        PlayerPrefsHelper::Set(PlayerPrefsKey::AppleToken,
                               sandbox->IssueSocialToken("apple", "apple-7", "Ana"));
    };
    Run(true);
    ASSERT_EQ(*apple.Calls, std::vector<std::string>{"CredentialState apple-7"}) << "no sign-in sheet";
    EXPECT_TRUE(journey->Shows(LoadingView));
    AppleSignInAnswer stored;
    stored.CredentialState = AppleCredentialState::Authorized;
    apple.CredentialStateCallbacks.Raise(stored);
    WaitUntil("the Apple login", [&] { return completions == 1; });
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Apple);
    EXPECT_EQ(Session().CustomerName, "Ana") << "the gateway knows the account's name";
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
}

// A stored account that cannot be vouched for, because Apple revoked it or because the platform has no
// Apple sign-in at all, is forgotten: the Apple error, then the choice, and the next start is a first one.
TEST_F(SignInJourney, AStoredAppleAccountThatIsNotVouchedForIsForgottenAndTheChoiceComesBack) {
    for (const bool iPhone : {true, false}) {
        NewDevice();
        RecordingAppleSignIn apple;
        platform = [&](Injector& project) {
            if (iPhone) project.BindInstance<IAppleSignIn>(apple);
        };
        beforeStart = [&] {
            if (iPhone) Identity().Platform = RuntimePlatform::IPhone;
            PlayerPrefsHelper::Set(PlayerPrefsKey::FirstLogIn, false);
            PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToApple, true);
            PlayerPrefsHelper::Set(PlayerPrefsKey::AppleId, "apple-7");
            PlayerPrefsHelper::Set(PlayerPrefsKey::AppleToken, "id-token-7");
        };
        Run(true);
        if (iPhone) {
            ASSERT_EQ(*apple.Calls, std::vector<std::string>{"CredentialState apple-7"});
            AppleSignInAnswer revoked;
            revoked.CredentialState = AppleCredentialState::Revoked;
            apple.CredentialStateCallbacks.Raise(revoked);
        }
        journey->WaitFor(Notice + "/Panel");
        EXPECT_EQ(journey->Text(Notice + "/Panel/Title"), "Apple sign in error") << iPhone;
        EXPECT_FALSE(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToApple, false)) << iPhone;
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, ""), "") << iPhone;
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleToken, ""), "") << iPhone;
        journey->Wait(0.7f);
        journey->Back();
        Step(10);
        EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton")) << iPhone;
        EXPECT_EQ(completions, 0) << iPhone;
        journey.reset();  // before the sign-in it was given
    }
}

TEST_F(SignInJourney, TheWebBuildAsksConsentThenSignsInThroughTheSocialNetwork) {
    UseSandboxSignIn();
    beforeStart = [] { Identity().Platform = RuntimePlatform::Web; };
    Run();
    journey->WaitFor(std::string(Testing::DialogRoot) + "/PrivacyDialog/Panel/Approve");
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Facebook);
    EXPECT_TRUE(journey->Shows(LoadingView));
    EXPECT_FALSE(journey->Find(Sheet)) << "no sign-in before consent";
    journey->Wait(0.7f);
    journey->Tap(std::string(Testing::DialogRoot) + "/PrivacyDialog/Panel/Approve");
    journey->WaitFor(Sheet + "/Accept");
    journey->Wait(0.5f);
    journey->Tap(Sheet + "/Accept");
    WaitUntil("the web login", [&] { return completions == 1; });
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
}

}  // namespace
}  // namespace Quimbel
