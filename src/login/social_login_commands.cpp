/*
 * Carries the social-network login over the bus in three steps. The first command checks that the
 * SDK and the login screen are ready and publishes the start event for the chosen login type. The
 * second asks FacebookService to sign in. The third reads the token from the SDK, stores the
 * identity in the session and logs in at the gateway, or reports the failure and shows a dialog
 * that leads back to the login choice.
 */
#include "login/social_login_commands.h"

#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "login/login_commands.h"
#include "login/services/facebook_service.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/social/social_sdk.h"
#include "server/api/api_service.h"

namespace Quimbel {

ValidateBeforeLoginCommand::ValidateBeforeLoginCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _sdk(&injector.Get<ISocialSdk>()) {}

void ValidateBeforeLoginCommand::Execute(std::string_view, const Payload&) {
    const LoginType type = _sessionModel->CurrentLoginType;
    LogHelper::Log("ValidateBeforeLoginCommand.Execute() - CurrentLoginType: " + EnumName(type));
    const bool ready = _sdk->IsInitialized();
    // An early event is dropped, not queued: the side that becomes ready later has to publish
    // ValidateBeforeLogin again for the login to start.
    if (!ready || !_sessionModel->InitDone) {
        LogHelper::Log(fmt::format("ValidateBeforeLoginCommand: SDK initialised {}, InitDone {}", ready,
                                   _sessionModel->InitDone));
        return;
    }
    // Only these two login types go on from here; for any other type the command ends without an
    // event.
    if (type == LoginType::WebGL) _eventsManager->Publish(NotificationNames::WebGLLoginRequest, 0);
    if (type == LoginType::Facebook) _eventsManager->Publish(NotificationNames::FacebookLoginStart, 0);
}

FacebookLoginRequestCommand::FacebookLoginRequestCommand(Injector& injector)
    : _facebookService(&injector.Get<Services::FacebookService>()) {}

void FacebookLoginRequestCommand::Execute(std::string_view, const Payload&) {
    _facebookService->Login();
}

FacebookLoginResponseCommand::FacebookLoginResponseCommand(Injector& injector)
    : _apiService(&injector.Get<ApiService>()),
      _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _sdk(&injector.Get<ISocialSdk>()) {}

// Neither the result nor the token goes into the log.
void FacebookLoginResponseCommand::Execute(std::string_view, const Payload& payload) {
    LogHelper::Log("FacebookLoginResponseCommand.Execute(): a sign-in result arrived");
    // The payload may also be the plain 0 that FacebookService publishes when it starts no
    // sign-in; that leaves the result absent and so brings no error.
    const std::optional<SocialLoginResult> result =
        payload.Is<SocialLoginResult>() ? std::optional(payload.As<SocialLoginResult>()) : std::nullopt;
    const std::optional<std::string> error = result ? result->Error : std::nullopt;
    const std::optional<AccessToken> token = _sdk->CurrentAccessToken();
    // The token comes from the SDK, not from the payload, so a 0 with a token already held counts
    // as a success. An error of "" counts as no error, while a token together with a non-empty
    // error takes the failure path.
    if (token && error.value_or("").empty()) {
        // The session and the stored flag are filled in before the gateway request goes out, so
        // its answer meets a session that already names this account and login type.
        _sessionModel->SetFacebookId(token->UserId);
        _sessionModel->SetFacebookToken(token->TokenString);
        PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToFacebook, true);
        _sessionModel->SetCurrentLoginType(LoginType::Facebook);
        _apiService->Login({.PackageName = std::string(AppConfig::AppPackage),
                            .AppVersion = std::string(AppConfig::AppVersion),
                            .Id = token->UserId,
                            .Token = token->TokenString,
                            .LoginType = "facebook",
                            .UrlParams = _sessionModel->LoginParams(),
                            .AppName = std::string(AppConfig::AppClientName),
                            .CustomerName = "",
                            .OperationSystem = std::string(AppConfig::OperationSystem)});
        return;
    }
    // The fallback text stands in only for an absent error. With no token and an error of "", the
    // report carries "" and the dialog shows "Error occurred.".
    Report(AnalyticsConsts::ErrorFacebookLogin, error.value_or("Error Connecting to Facebook"),
           AnalyticsConsts::TrackAppsflyerEvent);
    ShowErrorDialog(error.value_or("FacebookLoginResponseCommand - Error Connecting to Facebook"));
}

void FacebookLoginResponseCommand::ShowErrorDialog(const std::string& error) {
    // The "OK", the exit button and the back key each offer the choice again.
    auto dialog =
        MakeDialog<GenericDialogData>("FACEBOOK LOGIN FAILED", error.empty() ? "Error occurred." : error,
                                      "OK", ShowLoginChoice, std::nullopt, ShowLoginChoice);
    dialog->BackAsExit = true;
    // Reports the error as it was received, not the text that the dialog puts in place of an empty
    // one.
    Report("Facebook login failed", error, AnalyticsConsts::ErrorDialog);
    dialog->Show();
}

// The name comes last here but first in AnalyticsVo, so the arguments change places on the way.
void FacebookLoginResponseCommand::Report(std::string_view trigger, const std::string& value,
                                          std::string_view name) {
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(name), std::string(trigger), value));
}

}  // namespace Quimbel
