/*
 * Opens the support, quit, privacy and error dialogs one at a time, taps their buttons and checks
 * what reached the system bridge: opened addresses, a quit request or copied text. The player's
 * identity is put into the session first where a support address is expected, because the dialogs
 * build that address from it. Whether a dialog stays up after a tap is checked as well, since
 * links leave it open while answers close it.
 */
#include "app/application.h"
#include "core/config/app_config.h"
#include "core/dialogs/quit_validation_dialog_data.h"
#include "core/dialogs/system/privacy_dialog.h"
#include "core/dialogs/system/support_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/device/platform_identity.h"
#include "platform/services/system/system_bridge.h"
#include "tests/core/dialogs/system/system_dialog_journey.h"

namespace Quimbel {
namespace {

class ConsentJourney : public Testing::SystemDialogJourney {
protected:
    SessionModel& Session() { return journey->App().Project().Get<SessionModel>(); }
    // Values that a raw query would let change the address: a space, "+", "&", "=", "/" and UTF-8.
    void SignIn() {
        Session().SetCmsId("12 34");
        Session().CmsSignature = "a+b&c=d/é";
    }
    // Builds the expected address for the player set by SignIn, with the encoding written out by
    // hand: the space becomes %20, "+" %2B, "&" %26, "=" %3D, "/" %2F and "é" the two bytes
    // %C3%A9. The query is appended as it stands, so callers pass it already encoded.
    static std::string Support(const std::string& query, const char* handheld = "1") {
        return std::string(AppConfig::SupportUrl) +
               "?cid=12%2034&sig=a%2Bb%26c%3Dd%2F%C3%A9&iphone=" + handheld +
               "&game=0&unity=" + std::string(AppConfig::AppVersion) + query;
    }
};

TEST_F(ConsentJourney, SupportOpensThePageWithTheEncodedIdentityAndCloses) {
    SignIn();
    const std::string path =
        Open(MakeDialog<SupportDialogData>("IMPORTANT NOTICE", "Your account is banned.", "Contact Support"),
             "SupportDialog");
    EXPECT_EQ(journey->Text(path + "/Panel/Title"), "IMPORTANT NOTICE");
    EXPECT_EQ(journey->Text(path + "/Panel/Contact"), "Contact Support");
    journey->Tap(path + "/Panel/Contact");
    journey->Step();
    // The whole list is compared, so this also shows that one tap opened one page.
    EXPECT_EQ(journey->System().Opened, std::vector<std::string>{Support("")});
    EXPECT_FALSE(journey->Find(path));

    for (const char* close : {"Negative", "Close"}) {
        Open(MakeDialog<SupportDialogData>("NOTICE", "", "OK"), "SupportDialog");
        journey->Tap(path + "/Panel/" + close);
        journey->Step();
        EXPECT_FALSE(journey->Find(path)) << close;
    }
    EXPECT_EQ(journey->System().Opened.size(), 1u) << "closing opens nothing";

    // The web build is no phone or tablet.
    Identity().Platform = RuntimePlatform::Web;
    Open(MakeDialog<SupportDialogData>("NOTICE", "", "Contact Support"), "SupportDialog");
    journey->Tap(path + "/Panel/Contact");
    journey->Step();
    EXPECT_EQ(journey->System().Opened.back(), Support("", "0"));
}

TEST_F(ConsentJourney, SupportInsideAMachineStopsTheSpinFirst) {
    std::vector<bool> stops;
    EventsManager::Instance().Subscribe<bool>(NotificationNames::StopSpin, [&](bool keep) {
        // Checked inside the handler, at the moment the event is sent. After Open returns the
        // dialog is already visible, and the order could no longer be seen.
        EXPECT_TRUE(DialogManager::Instance().IsShowingLoading) << "stopped before the notice shows";
        stops.push_back(keep);
    });
    // Set before the request is queued, because the spin is stopped while the dialog is still
    // loading.
    journey->App().Project().Get<ScreensAndDialogsModel>().IsInMachine = true;
    Open(MakeDialog<SupportDialogData>("NOTICE", "", "OK"), "SupportDialog");
    // One event, carrying false. A second stop or a true would make the lists differ.
    EXPECT_EQ(stops, std::vector<bool>{false});
}

TEST_F(ConsentJourney, QuitAsksTheSystemOnlyFromItsQuitButton) {
    struct Case {
        const char* Button;
        // Quit and Cancel play the click sound, while Close is silent.
        int Clicks;
        bool Quits;
    };
    for (const Case& each : {Case{"Quit", 1, true}, Case{"Cancel", 1, false}, Case{"Close", 0, false}}) {
        // Both records outlive a dialog, so they are reset for each case. Without that, the quit
        // asked for in the first case would still be set when Cancel is checked.
        clicks = 0;
        journey->System().QuitAsked = false;
        const std::string path = Open(MakeDialog<QuitValidationDialogData>(), "QuitValidationDialog");
        EXPECT_EQ(journey->Text(path + "/Panel/Title"), "QUIT APP?");
        EXPECT_EQ(journey->Text(path + "/Panel/Cancel"), "CANCEL");
        journey->Tap(path + "/Panel/" + each.Button);
        journey->Step();
        EXPECT_FALSE(journey->Find(path)) << each.Button;
        EXPECT_EQ(clicks, each.Clicks) << each.Button;
        EXPECT_EQ(journey->System().QuitAsked, each.Quits) << each.Button;
    }
}

TEST_F(ConsentJourney, PrivacyConsentRunsOnlyOnApproveAndCanBeAskedAgain) {
    int approved = 0;
    auto request = MakeDialog<PrivacyDialogData>([&] { ++approved; });
    std::string path = Open(request, "PrivacyDialog");
    journey->Tap(path + "/Panel/Links/PrivacyPolicy");
    journey->Tap(path + "/Panel/Links/TermsOfUse");
    // The two pages are compared in the order of the taps, so swapped links would fail.
    EXPECT_EQ(journey->System().Opened, (std::vector<std::string>{std::string(AppConfig::PrivacyPolicyUrl),
                                                                  std::string(AppConfig::TermsUrl)}));
    EXPECT_TRUE(Showing(path)) << "reading the policy keeps the question open";

    journey->Tap(path + "/Panel/Close");
    journey->Step();
    EXPECT_FALSE(journey->Find(path));
    // Closing is not consent: the callback has not run. The click count is still zero too, so
    // neither the links nor Close plays the sound.
    EXPECT_EQ(approved, 0);
    EXPECT_EQ(clicks, 0);

    Open(request, "PrivacyDialog");  // the login screen asks again with the same request
    journey->Tap(path + "/Panel/Approve");
    journey->Step();
    EXPECT_EQ(approved, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(journey->Find(path));
}

TEST_F(ConsentJourney, OopsCopiesTheIdAndSendsTheErrorToSupport) {
    SignIn();
    const std::string path =
        Open(MakeDialog<OopsDialogData>("Lobby", "no list & no luck", "unused"), "OopsDialog");
    EXPECT_EQ(journey->Text(path + "/Panel/PlayerId/Id"), "12 34");
    journey->Tap(path + "/Panel/PlayerId");
    EXPECT_EQ(journey->System().Clipboard, "12 34");
    // The tooltip confirming the copy is checked through its animator's state, not through what is
    // drawn.
    EXPECT_EQ(journey->Get(path + "/Panel/Tooltip").Get<Animator>()->State(), "Show");

    journey->Tap(path + "/Panel/Support");
    // Decoded, the message reads "Source: Lobby Message: no list & no luck". A raw "&" would end
    // the parameter there and cut the message short. The request's third text does not appear in
    // it.
    EXPECT_EQ(journey->System().Opened,
              std::vector<std::string>{
                  Support("&client_message=Source%3A%20Lobby%20Message%3A%20no%20list%20%26%20no%20luck")});
    EXPECT_TRUE(Showing(path)) << "support leaves the error on screen";

    journey->Tap(path + "/Panel/Refresh");
    journey->Step();
    // Refresh ends the session through the logout event and takes the dialog down, unlike the copy
    // and support buttons before it.
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(journey->Find(path));
}

}  // namespace
}  // namespace Quimbel
