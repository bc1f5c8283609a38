#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/base/ref.h"
#include "platform/engine/routines/routine.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {

class ConnectionStatusModel;

// The thin service through which the login flow drives the game-server connection: it opens the
// connection at start, logs in with the gateway's identity, turns the results into bus events and
// shows the login error.
class SmartFoxService : public Tracked {
public:
    static constexpr std::string_view Smartfox = "smartfox";  // the lobby gate's source
    // A login that the game server leaves unanswered this long, over a connection that stays up,
    // goes back to the login screen ("CONNECTION ERROR") instead of leaving the player waiting.
    static constexpr float LoginAnswerSeconds = 20;

    explicit SmartFoxService(Injector& injector);

    // The start-up initialisation: listens to the connection and connects.
    void Initialize();
    void Connect(bool unused = false);
    void Login(const std::string& cmsId, const std::string& cmsSignature, bool forceConnection);
    void Logout();
    bool IsConnected() const { return _serverConnection.IsConnected(); }
    std::string GetSession() const { return _serverConnection.getSession(); }
    // The frame pump belongs to the connection and runs for the life of the process.
    void Dispose() {}

    // The lottery state holder lives with the room features; the composition root sets its start.
    std::function<void()> InitializeLottery;

private:
    void OnConnectionProcessed(const BaseServerConnection::ConnectResponse& response);
    void OnLoginResponse(const BaseServerConnection::LoginResponseModel& model);
    void OnLoginUnanswered();

    // The logins sent and the last one answered (or given up by a logout), for the wait on each.
    struct Logins {
        int Sent = 0, Answered = 0;
    };
    friend Routine AwaitLoginAnswer(std::weak_ptr<Logins> logins, int login, SmartFoxService* service);
    std::shared_ptr<Logins> _logins = std::make_shared<Logins>();

    EventsManager& _eventsManager;
    BaseServerConnection& _serverConnection;
    SessionModel& _sessionModel;
    Injector& _injector;
};

// Opens the maintenance dialog when the server's generic push announces maintenance.
class SfsPushEvents : public Tracked {
public:
    SfsPushEvents();

    // Only the first call listens.
    void SubscribeToPushEvents();

private:
    void UnderMaintenanceEvent(const BaseServerConnection::SfsPushResponseModel& model);

    Ref<BaseServerConnection> m_Server;
    bool m_Subscribed = false;
};

}  // namespace Quimbel
