#pragma once

#include "core/base/singletons.h"

namespace Quimbel {

class ApiService;
class ConnectionStatusModel;
class SessionModel;
class SmartFoxService;

// The two retries, one at a time: the game-server reconnect and the gateway relogin. Each makes up to
// `interval` attempts, one every 3 seconds of game time.
class ConnectionRetry final : public BaseBehaviourSingleton<ConnectionRetry> {
public:
    static constexpr float AttemptSeconds = 3;

    void StartSFSReconnect();
    void StartReloginCMS();
    bool IsSmartfoxConnecting() const;
    bool IsRetrying() const { return isRetrying; }

protected:
    void Inject(Injector& injector) override;

private:
    Routine Reconnect();
    Routine Relogin();
    bool IsSmartfoxConnected() const;
    void GiveUpReconnect();
    void SendGatewayLogin();

    bool isRetrying = false;
    bool isConnecting = false;
    bool reloginAsked = false;    // a relogin asked for while the reconnect ran
    bool relogging = false;       // the routine running is the relogin
    bool reconnectAsked = false;  // a reconnect asked for while the relogin ran
    int interval = 3;             // attempts, not a time
    SessionModel* _sessionModel = nullptr;
    SmartFoxService* _smartfoxService = nullptr;
    ConnectionStatusModel* _connectionStatusModel = nullptr;
    EventsManager* _eventsManager = nullptr;
    Injector* _injector = nullptr;
};

}  // namespace Quimbel
