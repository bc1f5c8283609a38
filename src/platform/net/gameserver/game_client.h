#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/gameserver/game_room.h"
#include "platform/net/gameserver/param_object.h"
#include "platform/net/gameserver/transport.h"

namespace Quimbel::Net {

class GameNetwork;

struct GameClientConfig {
    std::string Host;
    int Port = 0;
    std::string Zone;
    bool Secure = false;  // a secure WebSocket, the peer's certificate verified
    float ConnectTimeoutSeconds = 10;
};

enum class GameEventType {
    Connection,           // Success; ErrorMessage on failure
    ConnectionLost,       // Reason: "kick", "idle", "ban", "manual" or "unknown"
    LoginError,           // ErrorMessage
    RoomJoin,             // Room
    RoomJoinError,        // ErrorMessage
    RoomAdd,              // Room
    UserEnterRoom,        // User, Room
    UserExitRoom,         // User, Room
    RoomVariablesUpdate,  // Room, ChangedVariables
    UserVariablesUpdate,  // User, ChangedVariables
    PublicMessage,        // Room, User (the sender), Message
    ExtensionResponse,    // Command, Params, RoomId
    InfoMessage,          // Message: the library's own log lines
    WarningMessage,
    ErrorMessage,
    UnreadableMessage,  // Message: why a message of the server could not be read; it also warns
};

// One event of the client, queued until ProcessEvents hands it over.
struct GameEvent {
    GameEventType Type = GameEventType::Connection;
    bool Success = false;
    std::string ErrorMessage;
    std::string Reason;
    std::shared_ptr<GameRoom> Room;
    std::shared_ptr<GameUser> User;
    std::vector<std::string> ChangedVariables;
    std::string Message;
    // An extension response: its command, when it names one, and its parameter object as it was read,
    // when it has one.
    std::optional<std::string> Command;
    std::shared_ptr<const nlohmann::ordered_json> Params;
    std::optional<int> RoomId;

    // For log lines: the kind and what the event carries, never a parameter object's content.
    std::string ToString() const;
};

// A client of the game server in thread-safe mode: the carrier works on its own thread, and its events
// wait in the client's queue until ProcessEvents hands them to the listeners on the calling thread, in
// arrival order. Rooms, users and variables are updated as each event is handed over, just before its
// listeners run. Every other call belongs to that same thread.
class GameClient {
public:
    using Listener = std::function<void(const GameEvent&)>;

    explicit GameClient(const GameNetwork& network);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    void AddEventListener(GameEventType type, Listener listener);
    void RemoveAllEventListeners();

    // Starts connecting; IsConnecting holds until the Connection event is handed over.
    void Connect(const GameClientConfig& config);
    // Closes the connection; a connected client then hands over ConnectionLost with "manual", and
    // nothing of the connection before it.
    void Disconnect();
    bool IsConnected() const { return _connected; }
    bool IsConnecting() const { return _connecting; }
    // An id of this client's connection, for diagnostics.
    const std::string& SessionToken() const { return _sessionToken; }

    void ProcessEvents();

    // Requests. Made while not connected, they are dropped with a log line.
    void Login(const std::string& userName, const std::string& password, const std::string& zone,
               const ParamObject& params);
    void Logout();
    void SendExtensionRequest(const std::string& command, const ParamObject& params,
                              std::optional<int> roomId = std::nullopt);
    void LeaveRoom(int roomId);
    void SendPublicMessage(const std::string& text, int roomId);

    // What the client knows of the zone.
    std::shared_ptr<GameRoom> GetRoomById(int id) const;
    std::shared_ptr<GameRoom> GetRoomByName(const std::string& name) const;
    std::vector<std::shared_ptr<GameRoom>> RoomList() const;
    std::vector<std::shared_ptr<GameRoom>> JoinedRooms() const;
    std::shared_ptr<GameRoom> LastJoinedRoom() const { return _lastJoined; }
    std::shared_ptr<GameUser> GetUserById(int id) const;

private:
    using Tree = nlohmann::ordered_json;
    struct Inbox;
    struct Arrival;
    void Handle(const Arrival& arrival);
    void HandleText(const std::string& text);
    void HandleMessage(const std::string& type, Tree& message);
    void Dispatch(const GameEvent& event);
    void Note(GameEventType level, std::string line);
    void Unreadable(std::string why);
    void Send(const std::string& what, std::string text);
    void Forget();

    // The rooms and users of the server's messages (game_client_rooms.cpp).
    std::shared_ptr<GameRoom> PlaceRoom(const Tree& room);
    std::shared_ptr<GameUser> PlaceUser(const Tree& user);
    void OnRoomJoin(const Tree& message);
    void OnUserEnter(const Tree& message);
    void OnUserExit(const Tree& message);
    void OnRoomVariables(const Tree& message);
    void OnUserVariables(const Tree& message);
    void OnPublicMessage(const Tree& message);
    void OnExtension(Tree& message);
    void ForgetUnlessSeen(int userId);

    const GameNetwork& _network;
    std::shared_ptr<Inbox> _inbox;
    std::unique_ptr<GameServerTransport> _transport;
    std::map<GameEventType, std::vector<Listener>> _listeners;
    std::map<int, std::shared_ptr<GameRoom>> _rooms;
    std::map<int, std::shared_ptr<GameUser>> _users;
    std::shared_ptr<GameRoom> _lastJoined;
    std::string _sessionToken;
    std::string _pendingReason;  // from the server's "disconnect", for the close that follows
    bool _connected = false;
    bool _connecting = false;
    int _generation = 0;  // moves on at every Connect and Disconnect, so that a drain can stop
};

}  // namespace Quimbel::Net
