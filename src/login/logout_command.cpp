#include "login/logout_command.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/helpers/log_helper.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "core/prefs/player_prefs_json.h"
#include "login/services/facebook_service.h"
#include "platform/engine/inject/injector.h"
#include "server/connection/smart_fox_service.h"

namespace Quimbel {

LogoutRequestCommand::LogoutRequestCommand(Injector& injector)
    : _facebookService(&injector.Get<Services::FacebookService>()),
      _sessionModel(&injector.Get<SessionModel>()),
      _smartfoxService(&injector.Get<SmartFoxService>()),
      _eventsManager(&injector.Get<EventsManager>()) {}

void LogoutRequestCommand::Execute(std::string_view, const Payload&) {
    _facebookService->Logout();
    _smartfoxService->Logout();
    SessionModel& session = *_sessionModel;
    session.SessionToken = "";
    session.SetCurrentLoginType(LoginType::Guest);
    session.CustomerName = "";
    LogHelper::Log("LogoutRequestCommand.Execute(): logged out");
    ForgetStoredLogin();
    session.ClearRelevantParams();
    session.LoggedOut = true;
    // A gift, an offer or a greeting of the session would otherwise open on the login screen and act
    // for nobody; the connection's notices stay.
    if (DialogManager::Exists()) DialogManager::Instance().DropSessionDialogs();
    _eventsManager->Publish(NotificationNames::GoToScreen, eScreenType::Login);
}

// The social identity is written as the JSON text of the empty text, which reads back as empty.
void LogoutRequestCommand::ForgetStoredLogin() {
    PlayerPrefsHelper::Set<std::string>(PlayerPrefsKey::FacebookToken, "");
    PlayerPrefsHelper::Set<std::string>(PlayerPrefsKey::FacebookID, "");
    PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToFacebook, false);
    PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToApple, false);
    PlayerPrefsHelper::Set(PlayerPrefsKey::FirstLogIn, true);
    PlayerPrefsHelper::Set(PlayerPrefsKey::AppleId, "");
    PlayerPrefsHelper::Set(PlayerPrefsKey::AppleToken, "");
}

}  // namespace Quimbel
