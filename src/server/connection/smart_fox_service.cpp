/*
 * Drives the login over the game-server connection and reacts to what comes back. Initialize
 * subscribes to the connection and opens it; a successful connection publishes the event that
 * moves the login flow on, and Login then sends the credentials and starts a timed wait for the
 * answer. The answer fills the session model and publishes the lobby check, or shows an error
 * dialog. The counters in _logins tie each wait to its login, so that late or superseded waits do
 * nothing. A separate listener turns maintenance pushes into a dialog.
 */
#include "server/connection/smart_fox_service.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/base/singletons.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/under_maintenance_dialog.h"
#include "core/helpers/level_helper.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/device/platform_identity.h"
#include "records/json/json_reader.h"
#include "server/connection/connection_status_model.h"

namespace Quimbel {

// The wait can outlast the service, so it holds the counters weakly. The service owns them, and a
// failed lock means that it has gone and its pointer must not be used.
Routine AwaitLoginAnswer(std::weak_ptr<SmartFoxService::Logins> logins, int login, SmartFoxService* service) {
    co_await Seconds{SmartFoxService::LoginAnswerSeconds};
    const auto current = logins.lock();
    // Acts only if this login is still the newest and has no answer. With one login sent, Sent is
    // 1 and Answered 0, so wait 1 fires; an answer sets Answered to 1 and silences it. After a
    // second login Sent is 2, so wait 1 ends quietly and wait 2 decides.
    if (current && current->Sent == login && current->Answered < login) service->OnLoginUnanswered();
}

SmartFoxService::SmartFoxService(Injector& injector)
    : _eventsManager(injector.Get<EventsManager>()),
      _serverConnection(injector.Get<BaseServerConnection>()),
      _sessionModel(injector.Get<SessionModel>()),
      _injector(injector) {}

void SmartFoxService::Initialize() {
    LogHelper::Log("SmartFoxService.Initialize()");
    // Both subscriptions come before Connect, so that the first result already has its listener.
    _serverConnection.ConnectionProcessed.Add(*this, &SmartFoxService::OnConnectionProcessed);
    _serverConnection.LoginProcessed.Add(*this, &SmartFoxService::OnLoginResponse);
    // Optional: calling an empty std::function would throw.
    if (InitializeLottery) InitializeLottery();
    PlayerPrefsHelper::Set(PlayerPrefsKey::ServerEnvironment,
                           static_cast<int>(ServerEnvironment::Production));
    Connect();
}

// The argument is ignored.
void SmartFoxService::Connect(bool) {
    _serverConnection.Connect();
}

void SmartFoxService::Login(const std::string& cmsId, const std::string& cmsSignature, bool forceConnection) {
    LogHelper::Log("SmartFoxService.Login() address:" + _serverConnection.Address() + " cmsId:" + cmsId);
    _serverConnection.Login(cmsId, cmsSignature, forceConnection);
    // Each login gets the next number and a wait of its own.
    CoroutinesManager::Instance().RunCoroutine(AwaitLoginAnswer(_logins, ++_logins->Sent, this));
}

// Over a lost connection the reconnect takes the login up again; over a live one nothing would.
void SmartFoxService::OnLoginUnanswered() {
    if (!IsConnected()) return;
    LogHelper::Warning("The game server has not answered the login");
    _injector.Get<ConnectionStatusModel>().KickToLogin();
}

void SmartFoxService::Logout() {
    LogHelper::Log("SmartFoxService.Logout()");
    // Counts the logins sent so far as answered, so a wait still running does not send a player
    // who has logged out to the login screen.
    _logins->Answered = _logins->Sent;
    _sessionModel.IsLoggedInToSmartfox = false;
    _serverConnection.Logout();
}

// A failure goes to the connection status model. A success with a signature in the session
// continues the login, a success without one asks for a login on the web, and on other platforms
// it publishes nothing.
void SmartFoxService::OnConnectionProcessed(const BaseServerConnection::ConnectResponse& response) {
    LogHelper::Log("SmartFoxService.OnConnectionProcessed() address:" + _serverConnection.Address() +
                   " success:" + (response.IsSuccess ? "True" : "False"));
    // Cleared for failures too, since the attempt is over either way.
    _sessionModel.ReconnectingSmartfox = false;
    if (!response.IsSuccess) {
        _injector.Get<ConnectionStatusModel>().OnConnectionError();
    } else if (_sessionModel.CmsSignature && !_sessionModel.CmsSignature->empty()) {
        _eventsManager.Publish(NotificationNames::LoginComplete, 0);
    } else if (Identity().IsWeb()) {
        _eventsManager.Publish(NotificationNames::WebGLLoginRequest, 0);
    }
}

void SmartFoxService::OnLoginResponse(const BaseServerConnection::LoginResponseModel& model) {
    // A refusal is an answer as well, so it also stops the wait from firing.
    _logins->Answered = _logins->Sent;
    if (model.IsSuccess) {
        _sessionModel.SetBalance(model.Balance);
        _sessionModel.SetLuckyCoins(model.LuckyCoinsBalance);
        _sessionModel.SetXP(model.XP);
        // Level and percentage are both worked out from the XP in the answer, so they must be
        // updated together with it.
        _sessionModel.SetLevel(LevelHelper::GetLevel(model.XP, true));
        _sessionModel.SetXPPercentage(LevelHelper::GetUserLevelPercentage(model.XP));
        _eventsManager.Publish(NotificationNames::ValidateBeforeLobby, std::string(Smartfox));
        return;
    }
    const std::string error = model.ErrorMessage.value_or("");
    // The dialog replaces an empty error with a general text, while the analytics event below
    // keeps the error as received. The button's callback captures nothing, so it does not depend
    // on this service still existing when it is pressed.
    MakeDialog<GenericDialogData>("GENERAL ERROR", error.empty() ? "Error occurred." : error, "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoBack, 0);
    })->Show();
    _eventsManager.Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "Smart fox login error", error));
}

// The connection is looked up once, here, so it must exist before this object is built.
SfsPushEvents::SfsPushEvents() : m_Server(BaseServerConnection::Instance()) {}

void SfsPushEvents::SubscribeToPushEvents() {
    if (m_Subscribed) return;
    if (!m_Server) return LogHelper::Warning("No game-server connection to hear pushes from");
    // Set only when there is a connection to listen to; from then on repeated calls return early,
    // and a push cannot open two dialogs.
    m_Subscribed = true;
    m_Server->SfsPushEventReceived.Add(*this, &SfsPushEvents::UnderMaintenanceEvent);
}

// A push opens the dialog only if it is a JSON object with the right event name and "enable" set
// to true. With just those two fields, the dialog shows "Under maintenance" and gets -1 seconds.
void SfsPushEvents::UnderMaintenanceEvent(const BaseServerConnection::SfsPushResponseModel& model) {
    std::string error;
    const auto document = Json::Document::Parse(model.Data.value_or(""), error);
    if (!document || document->Root().Type() != Json::Kind::Object) {
        return LogHelper::Warning("A push without readable data: " + error);
    }
    const Json::Value push = document->Root();
    const auto name = push.Find("event_name");
    // The same event carries other pushes, so a different name is passed over without a warning.
    if (!name || name->Type() != Json::Kind::Text || name->NumberOrText() != "under_maintenance") return;
    const auto enable = push.Find("enable");
    if (!enable || enable->Type() != Json::Kind::Bool)
        return LogHelper::Warning("A maintenance push without \"enable\"");
    // False opens nothing, and it does not close a dialog that is already showing.
    if (!enable->Bool()) return;
    const auto message = push.Find("message");
    const auto time = push.Find("time");
    std::string text = message && !message->IsNull() ? message->NumberOrText() : "Under maintenance";
    // -1 stands for a missing or non-integer time; a time of 600 is passed on as 600.
    const std::int32_t seconds = time && time->Integer() ? static_cast<std::int32_t>(*time->Integer()) : -1;
    MakeDialog<UnderMaintenanceDialogData>(std::move(text), seconds)->Show();
}

}  // namespace Quimbel
