/*
 * Starts Sign in with Apple and turns its answer into a gateway login. The request command only
 * hands over to the sign-in service; the answer reaches the response command separately, as a
 * payload. That command either reports the error and returns the player to the login choice, or
 * settles on an id and token, fresh or stored, and sends them to the API service.
 */
#include "login/apple_login_commands.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "login/login_commands.h"
#include "login/services/apple_sign_in_service.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/apple/apple_sign_in.h"
#include "server/api/api_service.h"

namespace Quimbel {

AppleLoginRequestCommand::AppleLoginRequestCommand(Injector& injector)
    : m_AppleSignIn(&injector.Get<Services::AppleSignInService>()) {}

// Returns without a result; the outcome is handled by AppleLoginResponseCommand.
void AppleLoginRequestCommand::Execute(std::string_view, const Payload&) {
    m_AppleSignIn->Login();
}

AppleLoginResponseCommand::AppleLoginResponseCommand(Injector& injector)
    : m_EventsManager(&injector.Get<EventsManager>()),
      m_ApiService(&injector.Get<ApiService>()),
      m_SessionModel(&injector.Get<SessionModel>()) {}

// A stored account that is no longer authorized arrives with an error: the service has forgotten it.
void AppleLoginResponseCommand::Execute(std::string_view, const Payload& payload) {
    const auto answer = payload.As<AppleSignInAnswer>();
    if (answer.Error) {
        m_EventsManager->Publish(
            NotificationNames::SendAnalytics,
            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                        std::string(AnalyticsConsts::spr_AppleSignInError), *answer.Error));
        // There is a single button, and both callbacks lead to the login choice, so leaving the
        // dialog by either of them gives the player another way in.
        auto dialog = MakeDialog<GenericDialogData>("Apple sign in error", "Sign in with Apple failed", "OK",
                                                    ShowLoginChoice, std::nullopt, ShowLoginChoice);
        dialog->BackAsExit = true;
        dialog->Show();
        // An error ends here: the stored id and token stay as they were, and no login is sent.
        return;
    }
    const AppleUserInfo& user = answer.UserInfo;
    // An empty user id without an error means that the stored account is still good, so the id and
    // token saved by an earlier sign-in are used; a missing entry reads as empty text.
    if (user.UserId.empty()) {
        m_Id = PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, "");
        m_Token = PlayerPrefsHelper::Get(PlayerPrefsKey::AppleToken, "");
    } else {
        PlayerPrefsHelper::Set(PlayerPrefsKey::LoggedToApple, true);
        PlayerPrefsHelper::Set(PlayerPrefsKey::AppleId, user.UserId);
        // Id and token are always written together. A sign-in for "u1" without a token stores "u1"
        // and an empty token, rather than leaving the token of a previous account beside the new
        // id.
        PlayerPrefsHelper::Set(PlayerPrefsKey::AppleToken, user.IdToken.value_or(""));
        m_Id = user.UserId;
        m_Token = user.IdToken.value_or("");
        m_CustomerName = user.DisplayName.value_or("");
    }
    // The login type is set before LoginParams is read and the request is sent, so whatever looks
    // at the session from here on sees an Apple login.
    m_SessionModel->SetCurrentLoginType(LoginType::Apple);
    m_ApiService->Login({.PackageName = std::string(AppConfig::AppPackage),
                         .AppVersion = std::string(AppConfig::AppVersion),
                         .Id = m_Id,
                         .Token = m_Token,
                         .LoginType = "apple",
                         .UrlParams = m_SessionModel->LoginParams(),
                         .AppName = std::string(AppConfig::AppClientName),
                         .CustomerName = m_CustomerName.value_or(""),
                         .OperationSystem = std::string(AppConfig::OperationSystem)});
}

}  // namespace Quimbel
