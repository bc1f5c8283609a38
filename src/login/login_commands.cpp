/*
 * Sends a guest's login to the gateway and sorts the gateway's answers to logins. The guest
 * command builds a token in a legacy record and passes it on in a request to ApiService. The
 * response command tests for a ban first, then for failure, and treats the rest as success;
 * success fills the session and publishes LoginComplete, while the other paths end in a dialog or
 * in the connection model. ShowLoginChoice leads from a closed notice back to the login buttons.
 */
#include "login/login_commands.h"

#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/config/texts_config.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/support_dialog.h"
#include "core/dialogs/system/under_maintenance_dialog.h"
#include "core/dialogs/system/update_dialogs.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "login/login_screen.h"
#include "login/services/push_notification_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/device/device_data_provider.h"
#include "records/api/legacy_login_records.h"
#include "server/api/api_service.h"
#include "server/connection/connection_status_model.h"

namespace Quimbel {

using LoginResult = Api::BasePayload<Api::LoginResponse>;

// Takes no arguments, so it can be handed to a dialog as a callback, as Fail does. It stops at the
// first loaded scene whose LoginScreen object also has the component; with none loaded it does
// nothing, so a notice closed after the screen has gone does no harm.
void ShowLoginChoice() {
    for (Object* scene : Engine::Current().GetScenes().Loaded()) {
        Object* object = scene->Find("LoginScreen");
        if (LoginScreen* screen = object ? object->Get<LoginScreen>() : nullptr) {
            screen->SetUpLoginSequence();
            return;
        }
    }
}

GuestLoginRequestCommand::GuestLoginRequestCommand(Injector& injector)
    : _deviceDataProvider(&injector.Get<IDeviceDataProvider>()),
      _apiService(&injector.Get<ApiService>()),
      _sessionModel(&injector.Get<SessionModel>()) {}

void GuestLoginRequestCommand::Execute(std::string_view, const Payload&) {
    const std::string deviceId = _deviceDataProvider->GetDeviceID();
    Api::OldServer::OldLoginRequest legacy;
    legacy.PackageName = std::string(AppConfig::AppPackage);
    legacy.LoginType = LoginType::Guest;
    // The legacy record takes its version from the device, while the request below takes
    // AppVersion from AppConfig, so the two need not be equal.
    legacy.GameVersion = _deviceDataProvider->GetAppVersion();
    legacy.ID = deviceId;
    legacy.AID = deviceId;
    legacy.Email = "";
    // The call has no parameters, so whatever goes into the token must already be in the record.
    // Afterwards only legacy.Token is used; the record itself is not sent.
    legacy.CreateGuestToken();
    _apiService->Login({.PackageName = std::string(AppConfig::AppPackage),
                        .AppVersion = std::string(AppConfig::AppVersion),
                        .Id = deviceId,
                        .Token = legacy.Token,
                        .LoginType = "guest",
                        .UrlParams = _sessionModel->LoginParams(),
                        .AppName = std::string(AppConfig::AppClientName),
                        .CustomerName = "",
                        .OperationSystem = std::string(AppConfig::OperationSystem)});
}

LoginResponseCommand::LoginResponseCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _pushService(&injector.Get<Services::PushNotificationService>()),
      _connectionStatusModel(&injector.Get<ConnectionStatusModel>()) {}

void LoginResponseCommand::Execute(std::string_view, const Payload& payload) {
    const auto result = payload.As<LoginResult>();
    LogHelper::Log(fmt::format("LoginResponceCommand.Execute(): {}", result.ResponseCode));
    const std::int64_t code = result.ResponseCode;
    // Tested before the content, so a ban is obeyed whether or not a record came with it.
    if (code == 403) return Ban(result);
    // A status outside this list is judged by the identity alone: a 404 without a customer_id
    // still fails, and a 200 succeeds only with both the id and the signature.
    const bool failureCode =
        code == 0 || code == 400 || code == 401 || code == 405 || code == 500 || code == 600;
    // Whatever follows a success needs the identity: a reply without one (a proxy's error page, a
    // record of another shape) is a failure, whatever its status.
    const bool identified = result.Content && result.Content->customer_id &&
                            !result.Content->customer_id->empty() && result.Content->customer_signature &&
                            !result.Content->customer_signature->empty();
    if (failureCode || !identified) return Fail(result);
    Succeed(result);
}

// Reached only with an identified reply, which is why the content and customer_id are dereferenced
// here without a test. A new caller would have to make the same check.
void LoginResponseCommand::Succeed(const LoginResult& result) {
    const Api::LoginResponse& reply = *result.Content;
    SessionModel& session = *_sessionModel;
    session.TakeLogin(reply);
    session.AbTestGroup = reply.AbTestGroup;
    // A missing or empty name leaves the one the session already has.
    if (reply.CustomerName && !reply.CustomerName->empty()) session.CustomerName = reply.CustomerName;
    _pushService->SendTags({{"cid", *reply.customer_id}});
    // A soft update does not stop the login: the flag is left in the session and the login goes
    // on. A forced update is handled in Fail and ends in its dialog.
    if (reply.Type == "soft_update") session.ShowSoftUpdate = true;
    // The flag reads as true until it is stored, so the first success writes false. From then on
    // LoginScreen::ChoosePath starts the guest login at once instead of offering the buttons,
    // until a logout sets the flag again.
    if (PlayerPrefsHelper::Get(PlayerPrefsKey::FirstLogIn, true))
        PlayerPrefsHelper::Set(PlayerPrefsKey::FirstLogIn, false);
    // A reply without a day count is reported as "-1", so the attribute is sent for every
    // successful login.
    Attribute("unity_retention_day", reply.DaysSinceInstall.value_or("-1"));
    Attribute("unity_login", std::to_string(result.ResponseCode));
    if (reply.is_new_user) Attribute("unity_first_login_v2", *reply.customer_id);
    // Has to come after TakeLogin, because the command that completes the login reads the customer
    // id and signature from the session.
    _eventsManager->Publish(NotificationNames::LoginComplete, 0);
}

// The ban shows its notice and reports it, but neither publishes LoginComplete nor turns to the
// connection model, so no new login is started from here.
void LoginResponseCommand::Ban(const LoginResult& result) {
    MakeDialog<SupportDialogData>(std::string(TextsConfig::BlockedTitleText),
                                  std::string(TextsConfig::BannedContentText),
                                  std::string(TextsConfig::SupportButtonText))
        ->Show();
    // Analytics prefers the gateway's message, while the attribute below carries the number: a 403
    // with the message "blocked" gives "blocked" here and "403" there.
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                        std::string(AnalyticsConsts::ErrorApiLogin),
                                        result.Message.value_or(std::to_string(result.ResponseCode))));
    Attribute("unity_login_error", std::to_string(result.ResponseCode));
}

// The content may be missing, so each branch tests it before reading a field. The maintenance flag
// is looked at before Type, so a reply with both shows the maintenance notice.
void LoginResponseCommand::Fail(const LoginResult& result) {
    const std::optional<Api::LoginResponse>& reply = result.Content;
    const std::string code = std::to_string(result.ResponseCode);
    if (reply && reply->MaintenanaceFlag) {
        MakeDialog<UnderMaintenanceDialogData>(reply->MaintenanaceMessage, reply->MaintenanaceTimeSec)
            ->Show();
        const std::string value = reply->MaintenanaceMessage.value_or(code);
        _eventsManager->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                            std::string(AnalyticsConsts::AppUnderMaintenaneace), value));
        Attribute("unity_login_error", value);
    } else if (reply && reply->Type == "gdpr") {
        // The question leads nowhere else, so each way out of it offers the login again.
        auto question = MakeDialog<GenericDialogData>(
            std::string(TextsConfig::GDPRTitleText), std::string(TextsConfig::GDPRContentText),
            std::string(TextsConfig::GDPRButtonText), ShowLoginChoice, std::nullopt, ShowLoginChoice);
        // Together with the two callbacks above this covers leaving by the back key. A way out
        // that ran neither callback would leave the player on the loading view without login
        // buttons.
        question->BackAsExit = true;
        question->Show();
    } else if (reply && reply->Type == "forced_update") {
        MakeDialog<ForceUpdateDialogData>()->Show();
    } else {
        // Takes what no notice covers, such as a 500 without content or a 200 without an identity
        // and with no known type.
        _connectionStatusModel->OnCmsLoginFail();
    }
    Attribute("unity_login_error", code);
}

void LoginResponseCommand::Attribute(std::string_view name, std::string value) {
    _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent,
                            AppsFlyerVo(std::string(name), std::move(value)));
}

}  // namespace Quimbel
