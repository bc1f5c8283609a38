/*
 * Carries out the navigation commands, which share one ScreensAndDialogsModel as the record of
 * where the player is. GoToScreenCommand sets the flags before it starts a load and has Follow put
 * them back if the load fails. GoBackCommand deals with the topmost thing first: the settings
 * window, then a dialog or the loading indicator, then the screen, and last the question whether
 * to quit. It leaves a screen by publishing GoToScreen rather than loading anything itself.
 */
#include "core/navigation/navigation_commands.h"

#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/quit_validation_dialog_data.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/bundles/content_bundles.h"

namespace Quimbel {

// The session model is optional here, unlike the other two; without it Execute skips the
// signed-out check.
GoToScreenCommand::GoToScreenCommand(Injector& injector)
    : _screensAndDialogsModel(&injector.Get<ScreensAndDialogsModel>()),
      _sessionModel(injector.TryGet<SessionModel>()),
      _bundles(&injector.Get<ContentBundles>()) {}

void GoToScreenCommand::Execute(std::string_view, const Payload& payload) {
    std::string screen = payload.ToString();
    LogHelper::Log("GoToScreenCommand.Execute() " + screen);
    // A notice or a late reply of a session that has ended would open a lobby whose machines no tap
    // opens: the login screen serves instead, and one already there stays as it is.
    const bool nobody = _sessionModel && _sessionModel->LoggedOut && _sessionModel->CmsId().empty();
    if (nobody && screen != "Login") {
        LogHelper::Log("GoToScreenCommand: nobody is signed in, the login screen instead of " + screen);
        const Object* active = Engine::Current().GetScenes().Active();
        // Returns before any flag is touched, so a login screen already showing isn't loaded
        // again.
        if (active && active->Name() == "Login") return;
        screen = "Login";
    }
    ScreensAndDialogsModel& model = *_screensAndDialogsModel;
    // A copy, not a reference, because the flags are changed below while Follow needs the old
    // values.
    const ScreensAndDialogsModel before = model;
    // The settings window goes with the screen it was open on; left set, it would swallow every back.
    model.IsSettingsOpen = false;
    // The payload's type decides the case: an eScreenType is a named screen, while a text is taken
    // for a machine's scene unless it reads "Login".
    if (payload.Is<eScreenType>() || screen == "Login") {
        model.IsInMachine = false;
        model.IsInZelvo = false;
        if (screen == "Login") {
            // The login screen is loaded by scene index and not through the content bundles, so
            // Follow doesn't run for it.
            Engine::Current().GetScenes().Load(0, LoadMode::Single);
            return;
        }
        const Object* active = Engine::Current().GetScenes().Active();
        if (screen == "Lobby" && !(active && active->Name() == "Lobby")) {
            model.IsInLobby = true;
            model.IsInGemClub = false;
        } else {
            // This screen comes as an eScreenType yet also counts as a machine, so both flags
            // cleared above are set again.
            if (screen == "Zelvo_VevovAzezuvi") {
                model.IsInZelvo = true;
                model.IsInMachine = true;
            }
            model.IsInLobby = false;
        }
    } else {
        model.IsInMachine = true;
        model.IsInLobby = false;
    }
    // The name and the old flags are captured by value, since the load can end after Execute has
    // returned. The command itself is captured as a bare pointer and has to outlive the load.
    _bundles->LoadScene(screen, LoadMode::Single, true, 100)
        ->OnCompleted([this, screen, before](const Operation& load) { Follow(screen, before, load); });
}

// A screen that can't be loaded leaves the loaded ones in place: the flags go back to them, and the
// player hears why.
void GoToScreenCommand::Follow(const std::string& address, ScreensAndDialogsModel before,
                               const Operation& load) {
    if (load.Succeeded()) return;
    LogHelper::Error(fmt::format("The screen '{}' couldn't be opened: {}", address, load.Error()),
                     "GoToScreenCommand");
    ScreensAndDialogsModel& model = *_screensAndDialogsModel;
    // The four location flags are restored; IsSettingsOpen stays false.
    model.IsInMachine = before.IsInMachine;
    model.IsInLobby = before.IsInLobby;
    model.IsInZelvo = before.IsInZelvo;
    model.IsInGemClub = before.IsInGemClub;
    if (DialogManager::Exists()) DialogManager::Instance().HideLoading();
    MakeDialog<GenericDialogData>("Oops!", "This screen couldn't be opened.\nPlease try again in a moment.",
                                  "OK")
        ->Show();
}

GoBackCommand::GoBackCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()),
      _screensAndDialogModel(&injector.Get<ScreensAndDialogsModel>()),
      _sessionModel(&injector.Get<SessionModel>()) {}

void GoBackCommand::Execute(std::string_view, const Payload&) {
    LogHelper::Log("GoBackCommand.Execute()");
    ScreensAndDialogsModel& screens = *_screensAndDialogModel;
    if (screens.IsSettingsOpen) {
        // Only asks for the window to close. The flag itself is changed by ToggleSettingsCommand
        // or by the next change of screen.
        _eventsManager->Publish<bool>(EventsNames::CloseSettings, false);
        return;
    }
    // Without a dialog manager the pointer is null and the press falls through to the screen
    // checks.
    if (DialogManager* dialogs = DialogManager::Exists() ? &DialogManager::Instance() : nullptr;
        dialogs && (dialogs->IsShowingDialog() || dialogs->IsShowingLoading)) {
        // A blocked exit still uses up the press: the return below keeps it from reaching the
        // screen under the dialog.
        if (screens.IsBlockedToExit) {
            LogHelper::Log("GoBackCommand: exit blocked by dialog");
        } else if (BaseDialog<>* current = dialogs->CurrentDialog()) {
            // The open dialog decides for itself what back means. The branch below serves when
            // there is no current dialog, for instance when only the loading indicator is up.
            current->Back();
        } else {
            dialogs->DismissCurretDialog();
        }
        return;
    }
    if (_sessionModel->IsLoggedInToSmartfox && !screens.IsInLobby) {
        // Before the login flow has finished the press changes no screen and is only logged and
        // reported to analytics.
        if (_sessionModel->IsLoginFlowFinished) {
            screens.IsInLobby = true;
            _eventsManager->Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
        } else {
            LogHelper::Log("GoBackCommand: no handler for this scenario");
            _eventsManager->Publish(
                NotificationNames::SendAnalytics,
                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                            std::string(AnalyticsConsts::ErrorGoBackCommand), "GoBackCommand: No Handler"));
        }
        return;
    }
    // Reached in the lobby, or anywhere while the player isn't logged in to the game server.
    ShowQuitValidationDialog();
}

void GoBackCommand::ShowQuitValidationDialog() {
    MakeDialog<QuitValidationDialogData>()->Show();
}

ToggleSettingsCommand::ToggleSettingsCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()),
      _dialogsAndScreensModel(&injector.Get<ScreensAndDialogsModel>()) {}

void ToggleSettingsCommand::Execute(std::string_view, const Payload& payload) {
    // The publisher must send a bool, the window's new state, and not a request to flip it.
    const bool open = payload.As<bool>();
    LogHelper::Log(std::string("ToggleSettingsCommand.Execute() ") + (open ? "True" : "False"));
    _dialogsAndScreensModel->IsSettingsOpen = open;
}

}  // namespace Quimbel
