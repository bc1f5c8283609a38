/*
 * Carries a connection's events from the transport's thread to the thread that calls
 * ProcessEvents. The transport's handlers do no more than push arrivals into a locked inbox, each
 * stamped with the generation of its connection; ProcessEvents drains it, skips stale arrivals and
 * turns the others into state changes and listener calls. Server messages are JSON objects routed
 * by their "t" field, and requests leave in the same form through Send, which drops them unless
 * connected. Only the inbox is locked, so all other state must stay on the client's thread.
 */
#include "platform/net/gameserver/game_client.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>

#include "platform/engine/base/guid.h"
#include "platform/engine/base/log.h"
#include "platform/net/gameserver/game_network.h"
#include "platform/net/gameserver/wire_json.h"

namespace Quimbel::Net {

// Text depends on the kind: the error of Failed, the message of Text, the cause of Dropped, the
// reason of Closed. Manual does not come from the transport; Disconnect pushes it.
struct GameClient::Arrival {
    enum class Kind { Opened, Failed, Text, Dropped, Closed, Manual };
    Kind What = Kind::Text;
    std::string Text;
    int Generation = 0;
};

// What the carrier's thread hands to the client's.
struct GameClient::Inbox {
    std::mutex Mutex;
    std::deque<Arrival> Items;

    void Push(Arrival arrival) {
        std::lock_guard lock(Mutex);
        Items.push_back(std::move(arrival));
    }
    std::deque<Arrival> Take() {
        std::lock_guard lock(Mutex);
        // Takes the whole queue at once, so that listeners run without the lock and the carrier
        // can go on pushing. What arrives meanwhile waits for the next ProcessEvents.
        return std::exchange(Items, {});
    }
};

GameClient::GameClient(const GameNetwork& network) : _network(network), _inbox(std::make_shared<Inbox>()) {}

GameClient::~GameClient() {
    if (_transport) _transport->Close();
}

void GameClient::AddEventListener(GameEventType type, Listener listener) {
    _listeners[type].push_back(std::move(listener));
}

void GameClient::RemoveAllEventListeners() {
    _listeners.clear();
}

void GameClient::Connect(const GameClientConfig& config) {
    if (_connected || _connecting) return Note(GameEventType::WarningMessage, "Connect: already connected");
    // Marks this connection's arrivals. The first Connect makes it 1, a Disconnect 2 and the next
    // Connect 3, so anything still queued with 1 no longer matches.
    const int generation = ++_generation;
    _connecting = true;
    _sessionToken = Guid::NewGuid().ToString();
    GameServerEndpoint endpoint{.Host = config.Host,
                                .Port = config.Port,
                                .Secure = config.Secure,
                                .ConnectTimeoutSeconds = config.ConnectTimeoutSeconds,
                                .MaxMessageBytes = Wire::MaxBytes};
    _transport = _network.Carrier(endpoint);
    using Kind = Arrival::Kind;
    // The handlers hold the inbox and the number, not the client: they may run on the carrier's
    // thread, where the client's members must not be touched, and a late call still finds a living
    // queue after the client is gone.
    GameServerTransport::Handlers handlers{
        .Opened =
            [inbox = _inbox, generation](bool opened, std::string error) {
                inbox->Push({opened ? Kind::Opened : Kind::Failed, std::move(error), generation});
            },
        .Received =
            [inbox = _inbox, generation](std::string text) {
                inbox->Push({Kind::Text, std::move(text), generation});
            },
        .Dropped =
            [inbox = _inbox, generation](std::string why) {
                inbox->Push({Kind::Dropped, std::move(why), generation});
            },
        .Closed =
            [inbox = _inbox, generation](std::string reason) {
                inbox->Push({Kind::Closed, std::move(reason), generation});
            },
    };
    _transport->Open(endpoint, std::move(handlers));
}

void GameClient::Disconnect() {
    if (!_transport) return;
    const bool wasConnected = _connected;
    // Moved on before the close, so that whatever the old connection still reports, its own Closed
    // included, is stale.
    ++_generation;
    _transport->Close();
    _connected = _connecting = false;
    Forget();
    // Stamped with the new generation, so it passes where the old arrivals do not. It is queued,
    // not dispatched, so listeners hear of it from ProcessEvents and not inside this call. Giving
    // up an attempt that had not connected yet reports nothing.
    if (wasConnected) _inbox->Push({Arrival::Kind::Manual, "manual", _generation});
}

void GameClient::ProcessEvents() {
    for (const Arrival& arrival : _inbox->Take()) {
        // A Connect or Disconnect, also one made by a listener of this drain, leaves the rest stale.
        if (arrival.Generation == _generation) Handle(arrival);
    }
}

void GameClient::Handle(const Arrival& arrival) {
    // The type starts as Connection, which is why Opened and Failed set only the outcome.
    GameEvent event;
    switch (arrival.What) {
        case Arrival::Kind::Opened:
            _connecting = false;
            _connected = true;
            event.Success = true;
            break;
        case Arrival::Kind::Failed:
            _connecting = _connected = false;
            event.ErrorMessage = arrival.Text;
            break;
        case Arrival::Kind::Closed:
            if (!_connected) return;
            _connected = false;
            event.Type = GameEventType::ConnectionLost;
            // The server's "disconnect" message left this reason before the close; the transport's
            // own text goes into Message instead.
            event.Reason = _pendingReason.empty() ? "unknown" : _pendingReason;
            event.Message = arrival.Text;
            Forget();
            break;
        case Arrival::Kind::Manual:
            event.Type = GameEventType::ConnectionLost;
            event.Reason = arrival.Text;
            break;
        // Text and Dropped return here because they dispatch their own events; going on would send
        // a Connection event as well.
        case Arrival::Kind::Text: return HandleText(arrival.Text);
        case Arrival::Kind::Dropped: return Unreadable(arrival.Text);
    }
    Dispatch(event);
}

void GameClient::HandleText(const std::string& text) {
    Tree message;
    std::string error;
    if (!Wire::Parse(text, message, error)) return Unreadable(error);
    const std::string type = Wire::TextOf(message, "t");
    if (type.empty()) return Unreadable("no type");
    HandleMessage(type, message);
}

void GameClient::HandleMessage(const std::string& type, Tree& message) {
    if (type == "ext") return OnExtension(message);
    if (type == "roomJoin") return OnRoomJoin(message);
    if (type == "userEnter") return OnUserEnter(message);
    if (type == "userExit") return OnUserExit(message);
    if (type == "roomVars") return OnRoomVariables(message);
    if (type == "userVars") return OnUserVariables(message);
    if (type == "pubmsg") return OnPublicMessage(message);
    if (type == "disconnect") {
        // Raises no event yet. With the reason "kick", for instance, the ConnectionLost raised at
        // the close that follows carries "kick".
        _pendingReason = Wire::TextOf(message, "reason", "unknown");
        return;
    }
    GameEvent event;
    if (type == "loginError" || type == "roomJoinError") {
        event.Type = type == "loginError" ? GameEventType::LoginError : GameEventType::RoomJoinError;
        event.ErrorMessage = Wire::TextOf(message, "message");
    } else if (type == "roomAdd" && Wire::MemberOf(message, "room")) {
        event.Type = GameEventType::RoomAdd;
        event.Room = PlaceRoom(*Wire::MemberOf(message, "room"));
    } else {
        // Also reached by a "roomAdd" that has no "room". The message is skipped with a warning
        // and the connection goes on.
        return Note(GameEventType::WarningMessage, "Ignored a message of unknown type " + type);
    }
    Dispatch(event);
}

void GameClient::Dispatch(const GameEvent& event) {
    const auto found = _listeners.find(event.Type);
    if (found == _listeners.end()) return;
    // A listener may add listeners; they count from the next event.
    const auto listeners = found->second;
    // The copy also outlives a RemoveAllEventListeners made by a listener: the remaining ones
    // still get this event.
    for (const Listener& listener : listeners) ::Quimbel::Log::Contain([&] { listener(event); });
}

void GameClient::Note(GameEventType level, std::string line) {
    // A line goes to the listeners or to the log, not to both. An entry in the map means at least
    // one listener, since AddEventListener creates it together with its first and Dispatch looks
    // up without creating.
    if (_listeners.contains(level)) {
        GameEvent event;
        event.Type = level;
        event.Message = std::move(line);
        return Dispatch(event);
    }
    switch (level) {
        case GameEventType::ErrorMessage: return ::Quimbel::Log::Error(line);
        case GameEventType::WarningMessage: return ::Quimbel::Log::Warning(line);
        default: return ::Quimbel::Log::Info(line);
    }
}

// A message that could not be read names no command, so that nobody waiting for a reply would
// hear of it: its listeners are told that one was lost.
void GameClient::Unreadable(std::string why) {
    Note(GameEventType::WarningMessage, "Dropped a message from the server: " + why);
    GameEvent event;
    event.Type = GameEventType::UnreadableMessage;
    event.Message = std::move(why);
    Dispatch(event);
}

void GameClient::Send(const std::string& what, std::string text) {
    // The caller gets no result; what serves only to name the dropped request in this line.
    if (!_connected || !_transport) return Note(GameEventType::InfoMessage, what + " dropped: not connected");
    _transport->Send(std::move(text));
}

void GameClient::Login(const std::string& userName, const std::string& password, const std::string& zone,
                       const ParamObject& params) {
    Tree message{{"t", "login"}, {"zone", zone}, {"user", userName}, {"password", password}};
    // ToJson gives text. Parsing it nests the parameters as JSON; assigned directly, they would
    // arrive as one quoted string.
    message["params"] = Tree::parse(params.ToJson());
    // Compact output with non-ASCII characters left as they are. The replace handler puts U+FFFD
    // in place of invalid UTF-8, where the default handler would throw.
    Send("Login", message.dump(-1, ' ', false, Tree::error_handler_t::replace));
}

void GameClient::Logout() {
    Send("Logout", R"({"t":"logout"})");
    // Cleared at once, without waiting for an answer and also when the request was dropped. The
    // rooms themselves stay known; only membership and users go.
    for (auto& [id, room] : _rooms) {
        room->IsJoined = false;
        room->Users.clear();
    }
    _users.clear();
    _lastJoined.reset();
}

void GameClient::SendExtensionRequest(const std::string& command, const ParamObject& params,
                                      std::optional<int> roomId) {
    Tree message{{"t", "ext"}, {"cmd", command}};
    message["params"] = Tree::parse(params.ToJson());
    // Without a room the field is left out altogether, not sent as null.
    if (roomId) message["room"] = *roomId;
    Send("Extension request " + command, message.dump(-1, ' ', false, Tree::error_handler_t::replace));
}

void GameClient::SendPublicMessage(const std::string& text, int roomId) {
    const Tree message{{"t", "pubmsg"}, {"room", roomId}, {"text", text}};
    Send("Public message", message.dump(-1, ' ', false, Tree::error_handler_t::replace));
}

std::string GameEvent::ToString() const {
    // Indexed by the enumerator's value, so the order must match GameEventType: ConnectionLost is
    // 1 and finds the second name. A new enumerator needs its name at the same position, or the
    // lookup gives a wrong name or reads past the end.
    static constexpr const char* names[] = {"Connection",          "ConnectionLost",
                                            "LoginError",          "RoomJoin",
                                            "RoomJoinError",       "RoomAdd",
                                            "UserEnterRoom",       "UserExitRoom",
                                            "RoomVariablesUpdate", "UserVariablesUpdate",
                                            "PublicMessage",       "ExtensionResponse",
                                            "InfoMessage",         "WarningMessage",
                                            "ErrorMessage",        "UnreadableMessage"};
    std::string text = names[static_cast<int>(Type)];
    if (Command) text += " cmd=" + *Command;
    if (RoomId) text += " room=" + std::to_string(*RoomId);
    if (Room) text += " room=" + Room->Name;
    if (User) text += " user=" + User->Name;
    // Tells only whether there are parameters, as in "ExtensionResponse cmd=move room=3 with
    // params".
    text += Params ? " with params" : " without params";
    return text;
}

}  // namespace Quimbel::Net
