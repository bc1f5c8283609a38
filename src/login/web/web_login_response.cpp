/*
 * Handles the login message that the hosting page sends in the web build. The text "failed" opens
 * a reconnect dialog; anything else is read as JSON, and its login data goes into the session.
 * After that the login either completes or, when the data carries the maintenance flag, ends in
 * the maintenance dialog with its analytics. Reconnecting goes back to ValidateBeforeLogin, the
 * same entry point the social login uses.
 */
#include "login/web/web_login_response.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/under_maintenance_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "records/api/account_records.h"
#include "records/json/json_reader.h"
#include "records/json/json_value.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

// Gives nothing both for text that is not JSON and for JSON that does not fit the record; the
// reader's error text is not passed on.
std::optional<Api::WebGLLoginVO> ReadMessage(const std::string& text) {
    std::string error;
    auto document = Json::Document::Parse(text, error);
    if (!document) return std::nullopt;
    return Json::Read<Api::WebGLLoginVO>(document->Root(), error);
}

}  // namespace

WebGLLoginResponseCommand::WebGLLoginResponseCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()) {}

// The message carries the player's credentials: only its arrival is logged.
void WebGLLoginResponseCommand::Execute(std::string_view, const Payload& payload) {
    LogHelper::Log("WebGLLoginResponseCommand.Execute(): a login message arrived");
    const std::string message = payload.ToString();
    // This has to come before the parsing: the bare word is not valid JSON and would be dropped as
    // unreadable.
    if (message == "failed") return ShowReconnect();
    const std::optional<Api::WebGLLoginVO> login = ReadMessage(message);
    if (!login) return;
    if (!login->LoginData) {
        LogHelper::Log("WebGLLoginResponseCommand: the message holds no login data");
        return;
    }
    const Api::LoginResponse& data = *login->LoginData;
    SessionModel& session = *_sessionModel;
    // The session takes the login before the maintenance flag is looked at, so it holds the
    // player's data and token in both outcomes.
    session.TakeLogin(data);
    session.SessionToken = data.Token;
    // Sent for every login that carries data, under maintenance too; "-1" stands for an unknown
    // number of days.
    Attribute("unity_retention_day", data.DaysSinceInstall.value_or("-1"));
    if (!data.MaintenanaceFlag) {
        // As on the gateway's path, the login is attributed with its response code.
        Attribute("unity_login", std::to_string(data.ResponseCode));
        // Published only without the maintenance flag, and after the session is filled, so
        // listeners find the login data in place.
        _eventsManager->Publish(NotificationNames::LoginComplete, 0);
        return;
    }
    MakeDialog<UnderMaintenanceDialogData>(data.MaintenanaceMessage, data.MaintenanaceTimeSec)->Show();
    // The analytics event and the login error share this value: the maintenance message if there
    // is one, else the response code, so a code of 7 without a message gives "7".
    const std::string value = data.MaintenanaceMessage.value_or(std::to_string(data.ResponseCode));
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                        std::string(AnalyticsConsts::AppUnderMaintenaneace), value));
    Attribute("unity_login_error", value);
}

void WebGLLoginResponseCommand::Attribute(std::string_view name, std::string value) {
    _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent,
                            AppsFlyerVo(std::string(name), std::move(value)));
}

// The button, the exit button and the back key all reconnect: the dialog has no other way out.
void WebGLLoginResponseCommand::ShowReconnect() {
    // The dialog's callbacks hold a plain pointer to this command, which therefore has to outlive
    // the dialog.
    auto reconnect = [this] { Reconnect(); };
    auto dialog = MakeDialog<GenericDialogData>("ERROR", "you got disconnected from server", "RECONNECT",
                                                reconnect, std::nullopt, reconnect);
    dialog->BackAsExit = true;
    _apiService->SendLogzIO({{"message", "Disconnect Impression"}});
    dialog->Show();
}

// Logs the click, then asks for validation again; ValidateBeforeLoginCommand requests a new web
// login only if the session's login type is WebGL and its readiness checks pass.
void WebGLLoginResponseCommand::Reconnect() {
    _apiService->SendLogzIO({{"message", "Reconnect Action Click"}});
    _eventsManager->Publish(NotificationNames::ValidateBeforeLogin, 0);
}

}  // namespace Quimbel
