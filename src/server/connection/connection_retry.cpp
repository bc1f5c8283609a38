/*
 * Tries to restore a lost game-server connection or a failed gateway login by sending the request,
 * waiting, and then looking at shared state: the connection's own status for the reconnect,
 * IsLoginFlowFinished for the relogin. isRetrying keeps the two routines apart, and a request for
 * one while the other runs is left as a flag for the running one to act on or clear. When the
 * attempts run out, control passes to the event bus or to the dialogs of ConnectionStatusModel.
 * Inject has to come first, because the steps that need a service are skipped while its pointer is
 * null.
 */
#include "server/connection/connection_retry.h"

#include <fmt/format.h>

#include "core/bus/notification_names.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "server/connection/base_server_connection.h"
#include "server/connection/connection_status_model.h"
#include "server/connection/smart_fox_service.h"

namespace Quimbel {

void ConnectionRetry::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _injector = &injector;
    _sessionModel = injector.TryGet<SessionModel>();
    _smartfoxService = injector.TryGet<SmartFoxService>();
    _connectionStatusModel = injector.TryGet<ConnectionStatusModel>();
    _eventsManager = injector.TryGet<EventsManager>();
}

// A request during a running reconnect is dropped, as that routine is already trying. Only one
// that arrives during a relogin is remembered.
void ConnectionRetry::StartSFSReconnect() {
    if (isRetrying) {
        // Kept for when the relogin reaches the lobby: dropping it would leave the lobby disconnected.
        reconnectAsked = reconnectAsked || relogging;
        return;
    }
    StartRoutine(Reconnect());
}

void ConnectionRetry::StartReloginCMS() {
    if (isRetrying) {
        // Kept for when the reconnect ends connected: dropping it would leave the loading view up.
        reloginAsked = true;
        return;
    }
    StartRoutine(Relogin());
}

bool ConnectionRetry::IsSmartfoxConnecting() const {
    const auto* connection = BaseServerConnection::Instance();
    return connection && connection->IsConnecting();
}

bool ConnectionRetry::IsSmartfoxConnected() const {
    const auto* connection = BaseServerConnection::Instance();
    return connection && connection->IsConnected();
}

Routine ConnectionRetry::Reconnect() {
    isRetrying = true;
    // Only a pass that really calls for a connection counts as an attempt; while one is still
    // being set up, the loop just waits another round. If each try fails outright, the connects go
    // out at 0, 3 and 6 seconds and the routine gives up at 9.
    for (int attempts = 0; attempts < interval;) {
        if (!IsSmartfoxConnecting() && !IsSmartfoxConnected() && !isConnecting) {
            LogHelper::Log(
                fmt::format("## - IsSmartfoxConnected = {}, IsSmartfoxConnecting = {}, retryCount (i) = {}",
                            IsSmartfoxConnected() ? "True" : "False",
                            IsSmartfoxConnecting() ? "True" : "False", attempts));
            isConnecting = true;
            if (_smartfoxService) _smartfoxService->Connect(true);
            ++attempts;
        }
        co_await Seconds{AttemptSeconds};
        isConnecting = false;
        if (IsSmartfoxConnected()) {
            // Cleared before the relogin starts, or StartReloginCMS would see a retry still
            // running and merely set its flag again.
            isRetrying = false;
            if (std::exchange(reloginAsked, false)) StartReloginCMS();
            co_return;
        }
    }
    GiveUpReconnect();
}

void ConnectionRetry::GiveUpReconnect() {
    reloginAsked = false;
    const bool flowFinished = _sessionModel && _sessionModel->IsLoginFlowFinished;
    // Three outcomes follow. An unfinished flow publishes LoginComplete and also kicks to login; a
    // finished one with promotions loaded or a game-server login only publishes; a finished one
    // with neither only kicks. Without a session the flow counts as unfinished, and the short
    // circuit keeps the null pointer from being read.
    const bool loginAgain =
        !flowFinished || _sessionModel->IsPromotionsLoaded || _sessionModel->IsLoggedInToSmartfox;
    // The command runs while the routine still counts as running, so its own reconnect request is
    // ignored and no attempt follows by itself.
    if (loginAgain && _eventsManager) _eventsManager->Publish(NotificationNames::LoginComplete, 0);
    // A flow that never finished would otherwise wait behind its loading view for ever.
    if ((!loginAgain || !flowFinished) && _connectionStatusModel) _connectionStatusModel->KickToLogin();
    isRetrying = false;
}

Routine ConnectionRetry::Relogin() {
    isRetrying = relogging = true;
    for (int attempts = 0; attempts < interval;) {
        if (!isConnecting) {
            isConnecting = true;
            // Without a stored request nothing is sent, yet the pass still counts, so the routine
            // ends after the same 9 seconds.
            if (_connectionStatusModel && _connectionStatusModel->TempLoginRequest) SendGatewayLogin();
            ++attempts;
        }
        co_await Seconds{AttemptSeconds};
        isConnecting = false;
        if (_sessionModel && _sessionModel->IsLoginFlowFinished) {
            isRetrying = relogging = false;
            // The connection may have come up by itself during the relogin, in which case the
            // remembered request is simply used up.
            if (std::exchange(reconnectAsked, false) && !IsSmartfoxConnecting() && !IsSmartfoxConnected())
                StartSFSReconnect();
            co_return;
        }
    }
    if (_connectionStatusModel) _connectionStatusModel->KickToLogin();
    isRetrying = relogging = reconnectAsked = false;
}

// Reads the status model and its stored request unchecked: the caller must have made sure that
// both exist, as Relogin does.
void ConnectionRetry::SendGatewayLogin() {
    if (auto* api = _injector ? _injector->TryGet<ApiService>() : nullptr) {
        api->Login(*_connectionStatusModel->TempLoginRequest);
    }
}

}  // namespace Quimbel
