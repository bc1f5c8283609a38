/*
 * Plays the login through its own screen: taps on the buttons and dialogs go in, and the checks
 * read the session, the stored preferences and the scene. Calling Run again restarts the game on
 * the same home folder and sets completions back to zero, while a logout stays inside one run,
 * where the counter goes on. Waits on completions therefore differ: any value above zero after a
 * restart, an exact number after a logout. Tests that are not about consent start with Run(true),
 * so that no privacy dialog covers the buttons.
 */
#include "core/analytics/analytics_consts.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/kicked_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "server/connection/connection_status_model.h"
#include "tests/login/login_fixture.h"

// The way in: the first start, the guest's sign-in, and the next start that signs in by itself.
namespace Quimbel {
namespace {

using LoginJourney = Testing::LoginTest;
const std::string Dialogs = Testing::DialogRoot;

TEST_F(LoginJourney, ANewPlayerConsentsSignsInAsGuestAndIsSignedInByItselfNextTime) {
    Run();
    journey->WaitFor(Dialogs + "/PrivacyDialog/Panel/Approve");
    EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton"));
    EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/FacebookButton"));
    EXPECT_FALSE(journey->Shows(std::string(Buttons) + "/AppleButton")) << "no Apple path on this build";
    EXPECT_FALSE(journey->Shows(LoadingView));
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Default);
    journey->Wait(0.7f);
    journey->Tap(Dialogs + "/PrivacyDialog/Panel/Approve");
    Step(30);
    EXPECT_TRUE(Session().IsPrivacyApproved());
    EXPECT_EQ(completions, 0) << "consent alone signs nobody in";

    journey->Tap(std::string(Buttons) + "/GuestButton");
    EXPECT_TRUE(journey->Shows(LoadingView));
    WaitUntil("the guest's login", [&] { return completions > 0; });
    // Kept for the second run, where the same id shows that the device was recognised and no new
    // guest was made.
    const std::string account = Session().CmsId();
    EXPECT_FALSE(account.empty());
    EXPECT_TRUE(Session().CmsSignature);
    // The default given here is the opposite of what is expected, so a key that was never written
    // fails the check as well.
    EXPECT_FALSE(PlayerPrefsHelper::Get(PlayerPrefsKey::FirstLogIn, true));
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    EXPECT_TRUE(Session().IsLoggedInToSmartfox && Session().IsMachinesListLoaded && Session().IsLobbyReady);
    EXPECT_TRUE(Session().Initialized());
    const double balance = Session().Balance();
    EXPECT_GT(balance, 0);

    // Only the home folder carries over: the old game is closed first, and completions starts from
    // zero, so the wait below cannot be met by the first login.
    Run();
    Step(10);
    EXPECT_FALSE(journey->Find(Dialogs + "/PrivacyDialog")) << "the consent is asked once";
    EXPECT_TRUE(journey->Shows(LoadingView));
    EXPECT_FALSE(journey->Shows(std::string(Buttons) + "/GuestButton"));
    EXPECT_EQ(Session().CurrentLoginType, LoginType::Guest);
    WaitUntil("the returning guest's login", [&] { return completions > 0; });
    EXPECT_EQ(Session().CmsId(), account) << "the device is the guest's account";
    WaitUntil("the lobby again", [&] { return journey->Find("Lobby") != nullptr; });
    EXPECT_EQ(Session().Balance(), balance);
}

TEST_F(LoginJourney, LogoutOffersTheChoiceAgainAndTheNextLoginWorks) {
    Run(true);
    journey->Tap(std::string(Buttons) + "/GuestButton");
    WaitUntil("the login", [&] { return completions == 1; });
    const std::string account = Session().CmsId();
    int welcomes = 0;
    // Subscribed after the first login, so a welcome played before this point is not counted and
    // the one expected below belongs to the logout.
    EventsManager::Instance().Subscribe<bool>("SoundManager/PlayWelcome", [&](bool) { ++welcomes; });

    EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0);
    journey->WaitFor(std::string(Buttons) + "/GuestButton");
    Step(30);
    EXPECT_TRUE(Session().CmsId().empty());
    EXPECT_TRUE(PlayerPrefsHelper::Get(PlayerPrefsKey::FirstLogIn, false));
    // Getting the fallback back means that no token is stored at all; an empty stored token would
    // fail here.
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::FacebookToken, "unset"), "unset");
    EXPECT_FALSE(journey->Find(Dialogs + "/PrivacyDialog")) << "consent outlives logout";
    EXPECT_EQ(welcomes, 1) << "logout forgets the day of the last welcome";

    journey->Tap(std::string(Buttons) + "/GuestButton");
    // There is no Run between the two logins, so the counter still holds the first one and the
    // second brings it to 2.
    WaitUntil("the second login", [&] { return completions == 2; });
    EXPECT_EQ(Session().CmsId(), account);
    // The lobby's content is on the device by now; the gate still hears of it again.
    WaitUntil("the lobby after the second login", [&] { return journey->Find("Lobby") != nullptr; });
}

// What a session left waiting would open on the login screen for nobody: a gift whose collection
// sends no customer, a notice whose button leads to a lobby without a session.
TEST_F(LoginJourney, ALogoutDropsTheSessionsWaitingDialogsAndKeepsTheConnectionsNotice) {
    Run(true);
    journey->Tap(std::string(Buttons) + "/GuestButton");
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    auto& dialogs = DialogManager::Instance();
    // Gives an empty string while no generic dialog is on screen, so a missing dialog shows up as
    // a wrong title in the comparison.
    auto title = [&] {
        const std::string path = Dialogs + "/GenericDialog/Panel/Title";
        return journey->Find(path) ? journey->Text(path) : std::string();
    };
    // This dialog takes the screen first, so that everything shown after it has to wait in the
    // queue.
    MakeDialog<GenericDialogData>("ON SCREEN", "The one shown.", "OK")->Show();
    Step(3 + DialogManager::PrepareFrames);
    ASSERT_EQ(title(), "ON SCREEN");
    MakeDialog<GenericDialogData>("GENERAL ERROR", "Error occurred.", "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    })->Show();
    journey->App().Project().Get<ConnectionStatusModel>().KickToLogin();
    // A kick's notice too: only its reload reconnects, so a login after a logout would never reach
    // the game server without it.
    MakeDialog<KickedDialogData>()->Show();
    Step();
    // The three are GENERAL ERROR, the connection notice from KickToLogin and the kick's notice.
    // The dialog on screen is not counted.
    ASSERT_EQ(dialogs.Queued(), 3u);

    EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0);
    journey->WaitFor(std::string(Buttons) + "/GuestButton");
    // Only GENERAL ERROR is dropped, which takes the queue from 3 to 2.
    EXPECT_EQ(dialogs.Queued(), 2u);
    EXPECT_EQ(title(), "ON SCREEN") << "the dialog on screen stays";
    journey->Tap(Dialogs + "/GenericDialog/Panel/PositiveHolder/Positive");
    Step(3 + DialogManager::PrepareFrames);
    // Closing the shown dialog brings up the next in line. With GENERAL ERROR gone that is the
    // connection notice, so the order of the remaining two is kept.
    EXPECT_EQ(title(), "CONNECTION ERROR");
}

// A reply of the session that comes after its logout, or a notice shown by anything else, may still
// ask for the lobby: until the next login the login screen stays, and the next login goes on as ever.
TEST_F(LoginJourney, AScreenAskedForAfterALogoutLeavesThePlayerAtTheLogin) {
    Run(true);
    journey->Tap(std::string(Buttons) + "/GuestButton");
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0);
    journey->WaitFor(std::string(Buttons) + "/GuestButton");
    // The address is remembered because a reloaded screen would have the same path but be another
    // object; only comparing pointers tells the two apart.
    Object* screen = journey->Find(Screen);

    // A screen can be asked for in two forms, as an eScreenType or as a scene name in a string,
    // and both have to be held back after a logout.
    for (const Payload& asked :
         {Payload::Of(eScreenType::Lobby), Payload::Of(std::string("MachineTreasureCove"))}) {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, asked);
        Step(30);
        EXPECT_FALSE(journey->Find("Lobby")) << asked.ToString();
        EXPECT_EQ(journey->Find(Screen), screen) << "the login screen is not even reloaded";
        EXPECT_TRUE(journey->Shows(std::string(Buttons) + "/GuestButton"));
    }

    journey->Tap(std::string(Buttons) + "/GuestButton");
    WaitUntil("the lobby after the next login", [&] { return journey->Find("Lobby") != nullptr; });
}

TEST_F(LoginJourney, MaintenanceAtTheGatewayEndsInItsNotice) {
    // Set before the run starts, so the guest's login request is what meets the maintenance and
    // completions stays at 0.
    sandbox->SetMaintenance(std::pair<std::string, int>{"Polishing the reels", 600});
    Run(true);
    journey->Tap(std::string(Buttons) + "/GuestButton");
    journey->WaitFor(Dialogs + "/UnderMaintenanceDialog/Panel");
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Analysed(AnalyticsConsts::AppUnderMaintenaneace));
}

TEST_F(LoginJourney, TheGameServersMaintenanceNoticeReachesASignedInPlayer) {
    Run(true);
    journey->Tap(std::string(Buttons) + "/GuestButton");
    WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    // Set only once the lobby is open. The test makes no further request, so the notice has to
    // come to the player unasked.
    sandbox->SetMaintenance(std::pair<std::string, int>{"Polishing the reels", 600});
    journey->WaitFor(Dialogs + "/UnderMaintenanceDialog/Panel");
}

}  // namespace
}  // namespace Quimbel
