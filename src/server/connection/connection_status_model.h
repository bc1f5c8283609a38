#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/dialogs/system/kicked_dialog.h"

#include <functional>
#include "records/api/account_records.h"

namespace Quimbel {

class EventsManager;
class Injector;
class SessionModel;
class SmartFoxService;
struct ScreensAndDialogsModel;

// What follows a failed or lost game-server connection and a failed gateway login: the connection
// dialogs, and the retries of ConnectionRetry.
class ConnectionStatusModel {
public:
    explicit ConnectionStatusModel(Injector& injector);

    bool IsSmartfoxConnected() const;
    bool IsSmartfoxConnecting() const;

    // A connection attempt failed, or the connection was lost other than by a kick.
    void OnConnectionError();
    void OnCmsLoginFail();
    void OnCmsRequestFail(int errorType) { (void)errorType; }

    // "CONNECTION TIMEOUT", back to the lobby; "CONNECTION ERROR", logging out.
    void KickToLobby();
    void KickToLogin();

    // The last gateway login request, sent again by the relogin.
    std::optional<Api::ApiLoginRequest> TempLoginRequest;

private:
    // One of each while it is queued or showing: the retries must not stack them up.
    void Kick(std::weak_ptr<BaseDialogData>& shown, const char* title, std::function<void()> action,
              bool everyWayOut = false);

    std::weak_ptr<BaseDialogData> _lobbyKick, _loginKick;
    ScreensAndDialogsModel& _screenModel;
    SessionModel& _sessionModel;
    EventsManager& _eventsManager;
};

// What the kicked dialog asks of the connection: a client-log line and a reconnect.
class KickedDialogServer final : public IKickedDialogServer {
public:
    explicit KickedDialogServer(Injector& injector) : _injector(injector) {}
    void SendClientLog(std::string_view message) override;
    void ReconnectUnlessConnected() override;

private:
    Injector& _injector;
};

}  // namespace Quimbel
