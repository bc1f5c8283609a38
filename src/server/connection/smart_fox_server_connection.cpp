/*
 * Keeps at most one current game client and forwards the connection, login and user calls to it.
 * The constructor sets port, zone and versions and starts the frame pump; Connect then picks the
 * address, and ConnectClient sets the old client aside, fills _config, builds a new client,
 * registers the listeners and connects. Results come back through those listeners while
 * ProcessEvents drains the client, and go on to the base class's callbacks. Until the first
 * ConnectClient there is no client, so the methods that use _server check it first.
 */
#include "server/connection/smart_fox_server_connection.h"

#include <stdexcept>

#include "core/base/singletons.h"
#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/config/app_config.h"
#include "core/helpers/extensions.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/gameserver/game_network.h"

namespace Quimbel {

// Built from the AppConfig constants on the first call; a function-local static is initialised
// once, even if several threads arrive together.
const SmartFoxServerConnection::SlotType& SmartFoxServerConnection::SlotsConfig() {
    static const SlotType config{std::string(AppConfig::SlotTypeZone),
                                 std::string(AppConfig::SlotTypeVersion), AppConfig::CodeVersion,
                                 AppConfig::CodeVersion2};
    return config;
}

SmartFoxServerConnection::SmartFoxServerConnection(Injector& injector)
    : BaseServerConnection(injector), _network(injector.Get<Net::GameNetwork>()) {
    Name = "SmartFoxServerConnection";
    LogHelper::Log("SmartFoxServerConnection Setup");
    const SlotType& slots = SlotsConfig();
    SetPort(DefaultPort);
    SetZone(slots.Zone);
    SetVersion(slots.Version);
    SetCodeVersion(slots.CodeVersion);
    SetCodeVersion2(slots.CodeVersion2);
    // The pump starts before any client exists; ProcessEvents skips the drain while _server is
    // null. The coroutine gets a Ref rather than a bare this, so it can notice that the connection
    // has gone.
    CoroutinesManager::Instance().RunCoroutine(sendServerEvents(this));
}

SmartFoxServerConnection::~SmartFoxServerConnection() = default;

std::string SmartFoxServerConnection::GetServerUrlByEnvironment(ServerEnvironment environment) {
    switch (environment) {
        case ServerEnvironment::Production: return std::string(AppConfig::SfsProdAddress);
        case ServerEnvironment::Stage: return std::string(AppConfig::SfsStageAddress);
    }
    // Reached only by a value outside the cases above, such as an integer cast to the enum. A new
    // enumerator needs its own case, or it ends here too.
    throw std::invalid_argument("environment");
}

bool SmartFoxServerConnection::IsConnected() const {
    return _server && _server->IsConnected();
}

bool SmartFoxServerConnection::IsConnecting() const {
    return _server && _server->IsConnecting();
}

std::string SmartFoxServerConnection::getSession() const {
    return _server ? _server->SessionToken() : std::string();
}

// Hashes the client's address, not the session, so the value identifies the client object.
// ConnectClient keeps the old client alive while it allocates the new one, so the two have
// different addresses.
std::string SmartFoxServerConnection::getHash() const {
    return std::to_string(std::hash<const void*>{}(_server.get()));
}

void SmartFoxServerConnection::Connect() {
    // The saved environment is not read: the connection always goes to production.
    LogHelper::Log("Using saved environment - Production");
    SetAddress(GetServerUrlByEnvironment(ServerEnvironment::Production));
    LogHelper::Log("SmartFoxServerConnection.Connect(" + Address() + ")");
    ConnectClient(false);
}

// Replaces the current client rather than reusing it. The order matters: the old client is
// disconnected and silenced before it is set aside, and the new one has its settings and listeners
// before it connects.
void SmartFoxServerConnection::ConnectClient(bool secure) {
    if (_server) {
        _server->Disconnect();
        // A client that still reports a connection after Disconnect stays current with its
        // listeners, and this call builds no replacement.
        if (_server->IsConnected()) return;
        // Connect may run inside the old client's own drain: it must outlive that drain, and hand over
        // nothing more.
        _server->RemoveAllEventListeners();
        _retired.push_back(std::move(_server));
    }
    prepareConfig(secure);
    _server = std::make_unique<Net::GameClient>(_network);
    // Registers on _server, so it must follow the creation of the client; it comes before Connect
    // so that no event can arrive without a listener.
    prepareEvents();
    _server->Connect(_config);
}

// Copies the address, port and zone as they are now. A setter called later takes effect only at
// the next ConnectClient.
void SmartFoxServerConnection::prepareConfig(bool secure) {
    _config = {.Host = Address(),
               .Port = Port(),
               .Zone = Zone(),
               .Secure = secure,
               .ConnectTimeoutSeconds = ConnectTimeoutSeconds};
}

// The password is sent as its MD5 digest, and the versions and login type travel beside it as
// parameters. The login type comes from the session model, not from the caller, so it must be set
// there first.
void SmartFoxServerConnection::Login(const std::string& username, const std::string& password, bool force) {
    const std::string digest = Extensions::ToMD5(password, true);
    // The value for login types without a case below: Apple sends 4, Facebook and WebGL both send
    // 1, and the rest keep 3.
    std::int32_t loginType = 3;
    switch (_sessionModel.CurrentLoginType) {
        case LoginType::Facebook:
        case LoginType::WebGL: loginType = 1; break;
        case LoginType::Apple: loginType = 4; break;
        default: break;
    }
    Net::ParamObject params;
    params.PutText("version", Version())
        .PutInt("cv", CodeVersion())
        .PutInt("cv2", CodeVersion2())
        .PutInt("login_type", loginType)
        .PutBool("force", force);
    SendClientLog({{"message", "Smartfox Login data"}, {"username", username}});
    if (!_server) return LogHelper::Warning("Login: no game-server client");
    _server->Login(username, digest, Zone(), params);
}

void SmartFoxServerConnection::Logout() {
    if (!_server) return LogHelper::Warning("Logout: no game-server client");
    _server->Logout();
}

// Acts on an established connection only; a client that is still connecting is left as it is.
void SmartFoxServerConnection::Disconnect() {
    if (_server && _server->IsConnected()) _server->Disconnect();
}

std::shared_ptr<Net::GameUser> SmartFoxServerConnection::GetUserById(std::int32_t id) const {
    return _server ? _server->GetUserById(id) : nullptr;
}

// Only raises the flag: the pump ends at its next check, and the client is neither disconnected
// nor destroyed here.
void SmartFoxServerConnection::Dispose() {
    _disposed = true;
}

void SmartFoxServerConnection::ProcessEvents() {
    if (_server) {
        // The drain may replace _server: the client drained is the one it began with.
        Net::GameClient* client = _server.get();
        client->ProcessEvents();
    }
    // Must wait until the drain has returned. A handler that calls Connect moves the client being
    // drained into _retired, and destroying it earlier would free an object whose ProcessEvents is
    // still on the stack. Clients replaced outside a drain are also released here, at the next
    // step.
    _retired.clear();
}

Routine SmartFoxServerConnection::sendServerEvents(Ref<SmartFoxServerConnection> connection) {
    while (connection && !connection->_disposed) {
        co_await EndOfFrame{};
        // The connection may have been disposed or destroyed during the wait, so the loop's own
        // test from before it no longer counts.
        if (!connection || connection->_disposed) break;
        connection->ProcessEvents();
    }
}

// Listeners belong to one client, so this runs again for each new one. They capture this and turn
// library events into the base class's response models, log lines or bus events.
void SmartFoxServerConnection::prepareEvents() {
    using Type = Net::GameEventType;
    // Adapts a member function to the listener signature. The handler pointer and this are
    // captured by value because the listener outlives this local lambda.
    auto on = [this](Type type, void (SmartFoxServerConnection::*handler)(const Net::GameEvent&)) {
        _server->AddEventListener(type,
                                  [this, handler](const Net::GameEvent& event) { (this->*handler)(event); });
    };
    _server->AddEventListener(Type::Connection, [this](const Net::GameEvent& event) {
        ConnectResponse response;
        response.IsSuccess = event.Success;
        // A failure gets this fixed text, whatever the event itself carries.
        response.ErrorMessage = event.Success ? "" : "Could not connect to server.";
        onConnection(response);
    });
    _server->AddEventListener(Type::ConnectionLost, [this](const Net::GameEvent& event) {
        LogHelper::Log("OnConnectionLost: " + event.Reason);
        DisconnectResponse response;
        response.ErrorMessage = event.Reason;
        onDisconnect(response);
    });
    _server->AddEventListener(Type::InfoMessage, [](const Net::GameEvent& event) {
        LogHelper::Log("Smartfox Sent info message: " + event.Message);
    });
    _server->AddEventListener(Type::WarningMessage, [](const Net::GameEvent& event) {
        LogHelper::Warning("Smartfox Sent warning message: " + event.Message);
    });
    _server->AddEventListener(Type::ErrorMessage, [](const Net::GameEvent& event) {
        LogHelper::Error("Smartfox Sent Error message: " + event.Message);
    });
    _server->AddEventListener(Type::UnreadableMessage, [](const Net::GameEvent& event) {
        EventsManager::Instance().Publish<std::string>(EventsNames::UnreadableServerMessage, event.Message);
    });
    // Only the refusal is turned into a model here; a LoginResponseModel passed to Deliver reaches
    // the same onLogin.
    _server->AddEventListener(Type::LoginError, [this](const Net::GameEvent& event) {
        LoginResponseModel model;
        model.IsSuccess = false;
        model.ErrorMessage = event.ErrorMessage;
        onLogin(model);
    });
    on(Type::RoomJoin, &SmartFoxServerConnection::OnRoomJoin);
    on(Type::RoomJoinError, &SmartFoxServerConnection::OnRoomJoinError);
    on(Type::PublicMessage, &SmartFoxServerConnection::OnPublicMessage);
    on(Type::UserEnterRoom, &SmartFoxServerConnection::OnUserEnterRoom);
    on(Type::UserExitRoom, &SmartFoxServerConnection::OnUserExitRoom);
    on(Type::ExtensionResponse, &SmartFoxServerConnection::OnExtensionResponse);
    on(Type::RoomVariablesUpdate, &SmartFoxServerConnection::OnRoomVariableUpdate);
    // Rooms added and users' variables changed need nothing here.
}

}  // namespace Quimbel
