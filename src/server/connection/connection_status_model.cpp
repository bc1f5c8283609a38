#include "server/connection/connection_status_model.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "server/connection/base_server_connection.h"
#include "server/connection/connection_retry.h"

namespace Quimbel {

ConnectionStatusModel::ConnectionStatusModel(Injector& injector)
    : _screenModel(injector.Get<ScreensAndDialogsModel>()),
      _sessionModel(injector.Get<SessionModel>()),
      _eventsManager(injector.Get<EventsManager>()) {}

bool ConnectionStatusModel::IsSmartfoxConnected() const {
    const auto* connection = BaseServerConnection::Instance();
    return connection && connection->IsConnected();
}

bool ConnectionStatusModel::IsSmartfoxConnecting() const {
    const auto* connection = BaseServerConnection::Instance();
    return connection && connection->IsConnecting();
}

void ConnectionStatusModel::OnConnectionError() {
    // While the kicked dialog stands, only its reload reconnects.
    if (_sessionModel.UserKicked) return;
    if (_screenModel.IsInMachine) KickToLobby();
    if (!IsSmartfoxConnecting() && !IsSmartfoxConnected()) ConnectionRetry::Instance().StartSFSReconnect();
    _eventsManager.Publish(NotificationNames::SFSConnectionLost, 0);
}

void ConnectionStatusModel::OnCmsLoginFail() {
    ConnectionRetry::Instance().StartReloginCMS();
}

// A player who has logged out while the notice waited stays on the login screen: a lobby without a
// session would offer machines that no tap opens.
void ConnectionStatusModel::KickToLobby() {
    Kick(_lobbyKick, "CONNECTION TIMEOUT", [&session = _sessionModel] {
        if (session.IsLoginFlowFinished)
            EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    });
}

// The notice stands over a loading view with nothing to press, so each way out of it goes on.
void ConnectionStatusModel::KickToLogin() {
    Kick(
        _loginKick, "CONNECTION ERROR",
        [] { EventsManager::Instance().Publish(NotificationNames::LogoutStart, 0); }, true);
}

void ConnectionStatusModel::Kick(std::weak_ptr<BaseDialogData>& shown, const char* title,
                                 std::function<void()> action, bool everyWayOut) {
    if (!shown.expired()) return;
    auto dialog = MakeDialog<GenericDialogData>(title, "Please check your internet connecton.", "OK", action);
    dialog->OutlivesLogout = true;
    if (everyWayOut) {
        dialog->NegativeClickCallback = std::move(action);
        dialog->BackAsExit = true;
    }
    shown = dialog;
    dialog->Show();
}

void KickedDialogServer::SendClientLog(std::string_view message) {
    if (auto* api = _injector.TryGet<ApiService>()) api->SendLogzIO({{"message", std::string(message)}});
}

void KickedDialogServer::ReconnectUnlessConnected() {
    const auto* connection = BaseServerConnection::Instance();
    if (connection && (connection->IsConnected() || connection->IsConnecting())) return;
    ConnectionRetry::Instance().StartSFSReconnect();
}

}  // namespace Quimbel
