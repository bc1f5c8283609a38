/*
 * Checks what going back does in each state of the app. A table of cases puts up a dialog or the
 * spinner, sets the screen and session flags and then goes back, by the key or by a publish of
 * GoBack. The test turns what the bus, the analytics and the dialog manager show afterwards into
 * one Outcome and compares it with the row. A last test makes sure that a single press is
 * published once while two scenes are loaded.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/quit_validation_dialog_data.h"
#include "core/navigation/hardware_listener.h"
#include "tests/core/navigation/navigation_fixture.h"

namespace Quimbel {
namespace {

// Until the quit confirmation has its own template, a bare dialog over its request stands in.
struct QuitStandIn final : BaseDialog<QuitValidationDialogData> {
    // The dialog has nothing to load, so it reports the end of its loading at once.
    void Start() override { DialogManager::Instance().DialogDoneLoading(); }
};

class BackKey : public Testing::NavigationJourney {
protected:
    void Prepare() {
        AddScene("Lobby");
        if (!GetScenes().HasTemplate("QuitValidationDialog"))
            GetScenes().RegisterTemplate("QuitValidationDialog",
                                         [](Object& root) { root.Add<QuitStandIn>(); });
    }
    void ShowDialog() {
        MakeDialog<GenericDialogData>("Oops!", "", "OK")->Show();
        journey->WaitUntil("the dialog", [] { return DialogManager::Instance().IsShowingDialog(); });
        // The dialog counts as showing before this wait; the extra time lets it settle before a
        // press arrives.
        journey->Wait(0.7f);
    }
};

// Stays is also the reading when nothing observable has happened, so it is the starting value in
// the test below.
enum class Outcome { ClosesSettings, Dismisses, Stays, GoesToLobby, ReportsNoHandler, AsksToQuit };

TEST_F(BackKey, TheFirstRuleThatAppliesDecides) {
    struct Case {
        const char* Name;
        // The flags default to false, so a row names just those that matter to it.
        bool SettingsOpen = false, Dialog = false, Loading = false, Blocked = false;
        bool LoggedIn = false, InLobby = false, FlowFinished = false;
        bool ByKey = true;  // else "GO_BACK" published by other code
        Outcome Expected;
    };
    // Rows overlap to show which rule wins. The first has a dialog up and the player in the lobby,
    // yet the settings close. The two spinner rows differ in ByKey alone: the key changes nothing,
    // while a publish takes the spinner away. The two machine rows differ in FlowFinished, without
    // which there is no way to the lobby.
    const Case cases[] = {
        {.Name = "settings open over a dialog",
         .SettingsOpen = true,
         .Dialog = true,
         .LoggedIn = true,
         .InLobby = true,
         .Expected = Outcome::ClosesSettings},
        {.Name = "a dialog", .Dialog = true, .LoggedIn = true, .Expected = Outcome::Dismisses},
        {.Name = "a dialog that blocks exit", .Dialog = true, .Blocked = true, .Expected = Outcome::Stays},
        {.Name = "the spinner, by the key", .Loading = true, .Expected = Outcome::Stays},
        {.Name = "the spinner, by a publish",
         .Loading = true,
         .ByKey = false,
         .Expected = Outcome::Dismisses},
        {.Name = "a machine after the login",
         .LoggedIn = true,
         .FlowFinished = true,
         .Expected = Outcome::GoesToLobby},
        {.Name = "a machine during the login", .LoggedIn = true, .Expected = Outcome::ReportsNoHandler},
        {.Name = "the lobby",
         .LoggedIn = true,
         .InLobby = true,
         .FlowFinished = true,
         .Expected = Outcome::AsksToQuit},
        {.Name = "the login screen", .Expected = Outcome::AsksToQuit},
    };
    for (const Case& each : cases) {
        Restart();
        Prepare();
        if (each.Dialog) ShowDialog();
        if (each.Loading) DialogManager::Instance().ShowLoading();
        // Written after the dialog and the spinner are up, so nothing that their opening does to
        // the flags can override the row.
        Screens().IsSettingsOpen = each.SettingsOpen;
        Screens().IsBlockedToExit = each.Blocked;
        Screens().IsInLobby = each.InLobby;
        Session().IsLoggedInToSmartfox = each.LoggedIn;
        Session().IsLoginFlowFinished = each.FlowFinished;
        // The listeners join after the set-up, so what they hear comes from going back.
        auto closeSettings = Listen(EventsNames::CloseSettings);
        auto screens = Listen(NotificationNames::GoToScreen);
        std::vector<AnalyticsVo> reports;
        EventsManager::Instance().Subscribe<AnalyticsVo>(
            NotificationNames::SendAnalytics, [&](const AnalyticsVo& vo) { reports.push_back(vo); });
        if (each.ByKey) {
            journey->Back();
        } else {
            EventsManager::Instance().Publish<int>(NotificationNames::GoBack, 0);
        }
        journey->Step(2);

        DialogManager& dialogs = DialogManager::Instance();
        // The order of the checks below matters. An event on the bus is stronger evidence than the
        // state of the dialogs: after the settings close, the dialog is still up.
        Outcome seen = Outcome::Stays;
        if (!closeSettings->empty()) {
            seen = Outcome::ClosesSettings;
            EXPECT_EQ(*closeSettings, std::vector<std::string>{"False"}) << each.Name;
        } else if (!screens->empty()) {
            seen = Outcome::GoesToLobby;
            EXPECT_EQ(*screens, std::vector<std::string>{"Lobby"}) << each.Name;
            EXPECT_TRUE(Screens().IsInLobby) << each.Name;
            EXPECT_EQ(GetScenes().Active()->Name(), "Lobby") << each.Name;
        } else if (!reports.empty()) {
            // Has to be tested before Dismisses: in this row no dialog and no spinner is up
            // either, so the last branch would match too.
            seen = Outcome::ReportsNoHandler;
            EXPECT_EQ(reports[0].EventName, AnalyticsConsts::TrackAppsflyerEvent) << each.Name;
            EXPECT_EQ(reports[0].TriggerEventName, AnalyticsConsts::ErrorGoBackCommand) << each.Name;
            EXPECT_EQ(reports[0].Value, "GoBackCommand: No Handler") << each.Name;
        } else if (dialogs.CurrentDialog() &&
                   dynamic_cast<QuitValidationDialogData*>(dialogs.CurrentDialog()->RawData.get())) {
            // The quit dialog is recognised by the type of its request. An ordinary dialog that is
            // still up matches neither this branch nor the next, and the outcome remains Stays.
            seen = Outcome::AsksToQuit;
        } else if (!dialogs.IsShowingDialog() && !dialogs.IsShowingLoading) {
            seen = Outcome::Dismisses;
        }
        EXPECT_EQ(seen, each.Expected) << each.Name;
        if (each.Expected == Outcome::ClosesSettings) {
            EXPECT_TRUE(dialogs.IsShowingDialog()) << each.Name << ": the settings close, nothing else";
        }
        // Stays would also fit a press that got lost. The log line proves that the command ran and
        // refused.
        if (each.Blocked) {
            EXPECT_TRUE(Testing::Logged("GoBackCommand: exit blocked by dialog"));
        }
    }
}

TEST_F(BackKey, APressGoesOutOnceWhileTwoScreensAreUp) {
    // The machine brings its own HardwareListener and is loaded next to the scene that is already
    // up.
    AddScene("Machine", [](Object& root) { root.Add<HardwareListener>(); });
    GetScenes().Load("Machine", LoadMode::Additive);
    journey->Step();
    // Has to hold before the press: with one scene loaded, a count of one would prove nothing.
    ASSERT_EQ(GetScenes().Loaded().size(), 2u);
    auto backs = Listen(NotificationNames::GoBack);
    journey->Back();
    EXPECT_EQ(backs->size(), 1u);
}

}  // namespace
}  // namespace Quimbel
