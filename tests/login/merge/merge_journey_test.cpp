#include "core/dialogs/dialog_manager.h"
#include "core/prefs/player_prefs_helper.h"
#include "login/merge/merge_dialog.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/social/recording_social_sdk.h"
#include "tests/login/login_fixture.h"

// A guest joins their account to the social network's: the lobby offers it when the promotions ask.
namespace Quimbel {
namespace {

using MergeJourney = Testing::LoginTest;
using Dialogs::MergeDialog::MergeDialog;
using Dialogs::MergeDialog::MergeDialogData;
const std::string Sheet = "DontDestroyOnLoad/SandboxSheet/Sheet";
const std::string Merge = std::string(Testing::DialogRoot) + "/MergeDialog";
const std::string Notice = std::string(Testing::DialogRoot) + "/GenericDialog";

class MergeAsGuest : public MergeJourney {
protected:
    // Signs a new device's guest in and opens the offer, as the lobby does for a guest.
    std::string GuestWithOffer() {
        // The sandbox outlives the device, so a second call in the same test gives another guest
        // while the accounts made earlier still exist.
        NewDevice();
        Run(true);
        journey->Tap(std::string(Buttons) + "/GuestButton");
        // The offer's flag is read only after the promotions have loaded, because they are what
        // asks for it.
        WaitUntil("the promotions", [&] { return Session().IsPromotionsLoaded; });
        EXPECT_TRUE(Session().ShowMergeOffer) << "a guest is offered the merge";
        EXPECT_EQ(Session().CurrentLoginType, LoginType::Guest);
        // The test shows the dialog itself and does not wait for the lobby to do so; showing it is
        // what lowers ShowMergeOffer.
        MakeDialog<MergeDialogData>()->Show();
        journey->WaitFor(Merge + "/Panel/Merge");
        journey->Wait(0.7f);
        EXPECT_FALSE(Session().ShowMergeOffer) << "the offer is made once";
        return Session().CmsId();
    }
    void SignInOnTheSheet(const char* choice) {
        journey->Tap(Merge + "/Panel/Merge");
        journey->WaitFor(Sheet + "/Accept");
        // The loading state covers the time the sheet is open, so whichever way the sheet closes
        // has to end it.
        EXPECT_TRUE(DialogManager::Instance().IsShowingLoading);
        journey->Wait(0.5f);
        journey->Tap(Sheet + "/" + choice);
    }
};

TEST_F(MergeAsGuest, ACancelledSignInKeepsTheOfferAndAnAcceptedOneSignsTheSameAccountInAgain) {
    UseSandboxSignIn();
    const std::string account = GuestWithOffer();
    const double balance = Session().Balance();

    SignInOnTheSheet("Cancel");
    Step(10);
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading) << "no spinner left over the offer";
    EXPECT_TRUE(journey->Shows(Merge + "/Panel/Merge"));

    SignInOnTheSheet("Accept");
    // The guest's own login was the first completion of this run and the login with the merged
    // account is the second.
    WaitUntil("the login with the merged account", [&] { return completions == 2; });
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Facebook);
    EXPECT_TRUE(PlayerPrefsHelper::Get(PlayerPrefsKey::LoggedToFacebook, false));
    EXPECT_EQ(Session().CmsId(), account) << "the guest's account, now the social network's";
    EXPECT_FALSE(journey->Find(Merge));
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    EXPECT_EQ(Session().Balance(), balance);
}

TEST_F(MergeAsGuest, AnAccountTheGatewayWillNotMergeEndsInLoginFailedAndTheGuestPlaysOn) {
    UseSandboxSignIn();
    GuestWithOffer();
    SignInOnTheSheet("Accept");
    WaitUntil("the first merge", [&] { return completions == 2; });

    // Another device's guest, into the social account that already holds the first one.
    const std::string second = GuestWithOffer();
    // The sandbox gives the same social account as before, which is now taken, so the gateway
    // refuses this guest.
    SignInOnTheSheet("Accept");
    journey->WaitFor(Notice + "/Panel");
    EXPECT_EQ(journey->Text(Notice + "/Panel/Title"), "Login Failed");
    EXPECT_FALSE(journey->Find(Merge));
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    EXPECT_EQ(Session().CmsId(), second);
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Guest);
}

TEST_F(MergeAsGuest, TheSignInWaitsForTheSocialNetworkToBeReady) {
    RecordingSocialSdk sdk;
    // Holds the SDK's start back until CompleteInit is called, which lets the test look at the
    // time in between.
    sdk.InitAtOnce = false;
    platform = [&](Injector& project) { project.BindInstance<ISocialSdk>(sdk); };
    GuestWithOffer();
    journey->Tap(Merge + "/Panel/Merge");
    Step(5);
    EXPECT_TRUE(DialogManager::Instance().IsShowingLoading);
    EXPECT_FALSE(sdk.LoginPending()) << "no sign-in before the SDK has started";

    sdk.CompleteInit();
    // No frame is stepped after CompleteInit: the waiting sign-in is sent from the SDK's own start
    // callback.
    ASSERT_TRUE(sdk.LoginPending());
    EXPECT_EQ(sdk.LoginPermissions, std::vector<std::string>{"public_profile"});
    sdk.AnswerLogin({.Cancelled = true});
    Step(5);
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    EXPECT_TRUE(journey->Shows(Merge + "/Panel/Merge"));
    // The journey belongs to the fixture and would outlive the SDK, a local of this test that the
    // game still refers to.
    journey.reset();  // before the SDK it was given
}

TEST_F(MergeAsGuest, ASocialNetworkThatNeverStartsEndsInLoginFailedAndTheGuestPlaysOn) {
    RecordingSocialSdk sdk;
    sdk.InitAtOnce = false;
    platform = [&](Injector& project) { project.BindInstance<ISocialSdk>(sdk); };
    const std::string guest = GuestWithOffer();
    journey->Tap(Merge + "/Panel/Merge");
    // Stops one second short of the limit. The notice then has two seconds to appear, so the limit
    // is held to within a second on either side.
    journey->Wait(MergeDialog::SdkStartSeconds - 1);
    EXPECT_TRUE(DialogManager::Instance().IsShowingLoading) << "the wait is not over yet";
    journey->WaitFor(Notice + "/Panel", 2);
    EXPECT_EQ(journey->Text(Notice + "/Panel/Title"), "Login Failed");
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    EXPECT_FALSE(journey->Find(Merge));

    // By now the dialog has given up, and a start that comes this late must not open a sign-in
    // that nobody is waiting for.
    sdk.CompleteInit();
    EXPECT_FALSE(sdk.LoginPending()) << "a late start asks for nothing";
    EXPECT_EQ(Session().CmsId(), guest);
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Guest);
    journey.reset();  // before the SDK it was given
}

}  // namespace
}  // namespace Quimbel
