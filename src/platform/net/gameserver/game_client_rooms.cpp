// The rooms and users that the server's messages describe, kept current before each event goes out.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/net/gameserver/game_client.h"
#include "platform/net/gameserver/wire_records.h"

namespace Quimbel::Net {
namespace {

// The names the server lists as changed, or else those it sent.
std::vector<std::string> ChangedNames(const Wire::Tree& message, const GameVariables& sent) {
    std::vector<std::string> names;
    if (const Wire::Tree* changed = Wire::MemberOf(message, "changed"); changed && changed->is_array()) {
        for (const Wire::Tree& name : *changed) {
            if (name.is_string()) names.push_back(name.get<std::string>());
        }
        return names;
    }
    for (const GameVariable& variable : sent) names.push_back(variable.Name);
    return names;
}

}  // namespace

std::shared_ptr<GameRoom> GameClient::GetRoomById(int id) const {
    const auto found = _rooms.find(id);
    return found == _rooms.end() ? nullptr : found->second;
}

std::shared_ptr<GameRoom> GameClient::GetRoomByName(const std::string& name) const {
    for (const auto& [id, room] : _rooms) {
        if (room->Name == name) return room;
    }
    return nullptr;
}

std::vector<std::shared_ptr<GameRoom>> GameClient::RoomList() const {
    std::vector<std::shared_ptr<GameRoom>> rooms;
    for (const auto& [id, room] : _rooms) rooms.push_back(room);
    return rooms;
}

std::vector<std::shared_ptr<GameRoom>> GameClient::JoinedRooms() const {
    std::vector<std::shared_ptr<GameRoom>> rooms;
    for (const auto& [id, room] : _rooms) {
        if (room->IsJoined) rooms.push_back(room);
    }
    return rooms;
}

std::shared_ptr<GameUser> GameClient::GetUserById(int id) const {
    const auto found = _users.find(id);
    return found == _users.end() ? nullptr : found->second;
}

void GameClient::LeaveRoom(int roomId) {
    Send("Leave room", Tree{{"t", "leave"}, {"room", roomId}}.dump());
    const auto room = GetRoomById(roomId);
    if (!room || !room->IsJoined) return;
    // The room is left at once: its users are no longer this client's to know.
    room->IsJoined = false;
    const auto users = std::exchange(room->Users, {});
    for (const auto& user : users) ForgetUnlessSeen(user->Id);
    if (_lastJoined == room) {
        const auto joined = JoinedRooms();
        _lastJoined = joined.empty() ? nullptr : joined.back();
    }
}

void GameClient::Forget() {
    _rooms.clear();
    _users.clear();
    _lastJoined.reset();
    _pendingReason.clear();
}

std::shared_ptr<GameRoom> GameClient::PlaceRoom(const Tree& room) {
    const int id = static_cast<int>(Wire::IntegerOf(room, "id"));
    auto& placed = _rooms[id];
    if (!placed) placed = std::make_shared<GameRoom>();
    Wire::ReadRoom(room, *placed);
    return placed;
}

std::shared_ptr<GameUser> GameClient::PlaceUser(const Tree& user) {
    GameUser read = Wire::ReadUser(user);
    auto& placed = _users[read.Id];
    if (!placed) placed = std::make_shared<GameUser>();
    *placed = std::move(read);
    return placed;
}

void GameClient::ForgetUnlessSeen(int userId) {
    for (const auto& [id, room] : _rooms) {
        if (room->IsJoined && room->GetUserById(userId)) return;
    }
    _users.erase(userId);
}

void GameClient::OnRoomJoin(const Tree& message) {
    const Tree* room = Wire::MemberOf(message, "room");
    if (!room || !room->is_object())
        return Note(GameEventType::WarningMessage, "A room join without its room");
    GameEvent event;
    event.Type = GameEventType::RoomJoin;
    event.Room = PlaceRoom(*room);
    event.Room->Users.clear();
    if (const Tree* users = Wire::MemberOf(*room, "users"); users && users->is_array()) {
        for (const Tree& user : *users) {
            if (user.is_object()) event.Room->Users.push_back(PlaceUser(user));
        }
    }
    event.Room->IsJoined = true;
    _lastJoined = event.Room;
    Dispatch(event);
}

void GameClient::OnUserEnter(const Tree& message) {
    GameEvent event;
    event.Type = GameEventType::UserEnterRoom;
    event.Room = GetRoomById(static_cast<int>(Wire::IntegerOf(message, "room", -1)));
    const Tree* user = Wire::MemberOf(message, "user");
    if (!event.Room || !user || !user->is_object()) {
        return Note(GameEventType::WarningMessage, "A user entered a room that this client does not know");
    }
    event.User = PlaceUser(*user);
    if (!event.Room->GetUserById(event.User->Id)) event.Room->Users.push_back(event.User);
    Dispatch(event);
}

void GameClient::OnUserExit(const Tree& message) {
    GameEvent event;
    event.Type = GameEventType::UserExitRoom;
    event.Room = GetRoomById(static_cast<int>(Wire::IntegerOf(message, "room", -1)));
    if (!event.Room)
        return Note(GameEventType::WarningMessage, "A user left a room that this client does not know");
    const int userId = static_cast<int>(Wire::IntegerOf(message, "user", -1));
    event.User = event.Room->GetUserById(userId);
    if (!event.User) event.User = GetUserById(userId);
    if (!event.User) {
        event.User = std::make_shared<GameUser>();
        event.User->Id = userId;
    }
    std::erase_if(event.Room->Users, [&](const auto& user) { return user->Id == userId; });
    ForgetUnlessSeen(userId);
    Dispatch(event);
}

void GameClient::OnRoomVariables(const Tree& message) {
    GameEvent event;
    event.Type = GameEventType::RoomVariablesUpdate;
    event.Room = GetRoomById(static_cast<int>(Wire::IntegerOf(message, "room", -1)));
    if (!event.Room)
        return Note(GameEventType::WarningMessage, "Variables of a room that this client does not know");
    const GameVariables changed = Wire::ReadVariables(Wire::MemberOf(message, "vars"));
    MergeVariables(event.Room->Variables, changed);
    event.ChangedVariables = ChangedNames(message, changed);
    Dispatch(event);
}

void GameClient::OnUserVariables(const Tree& message) {
    GameEvent event;
    event.Type = GameEventType::UserVariablesUpdate;
    event.User = GetUserById(static_cast<int>(Wire::IntegerOf(message, "user", -1)));
    if (!event.User) return;  // a user of a room this client has left
    const GameVariables changed = Wire::ReadVariables(Wire::MemberOf(message, "vars"));
    MergeVariables(event.User->Variables, changed);
    event.ChangedVariables = ChangedNames(message, changed);
    Dispatch(event);
}

void GameClient::OnPublicMessage(const Tree& message) {
    GameEvent event;
    event.Type = GameEventType::PublicMessage;
    event.Room = GetRoomById(static_cast<int>(Wire::IntegerOf(message, "room", -1)));
    const Tree* sender = Wire::MemberOf(message, "sender");
    if (!event.Room || !sender || !sender->is_object()) {
        return Note(GameEventType::WarningMessage, "A public message without its room or sender");
    }
    const int senderId = static_cast<int>(Wire::IntegerOf(*sender, "id"));
    event.User = event.Room->GetUserById(senderId);
    if (!event.User) event.User = std::make_shared<GameUser>(Wire::ReadUser(*sender));
    event.Message = Wire::TextOf(message, "text");
    Dispatch(event);
}

// The parameters are handed over as they were read, taken out of the message.
void GameClient::OnExtension(Tree& message) {
    GameEvent event;
    event.Type = GameEventType::ExtensionResponse;
    if (const Tree* command = Wire::MemberOf(message, "cmd"); command && command->is_string()) {
        event.Command = command->get<std::string>();
    }
    if (const auto params = message.find("params"); params != message.end() && !params->is_null()) {
        event.Params = std::make_shared<const Tree>(std::move(*params));
    }
    if (const Tree* room = Wire::MemberOf(message, "room"); room && room->is_number_integer()) {
        event.RoomId = room->get<int>();
    }
    Dispatch(event);
}

}  // namespace Quimbel::Net
