#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/game/base_response.h"
#include "records/game/models/room_models.h"
#include "records/game/models/spin_models.h"

// The connection's own results: of connecting, losing the connection, joining rooms, room messages,
// users coming and going and room variables. Each travels on the bus under its own type.
namespace Quimbel::GameServer::Response {

// IsSuccess is whether it connected; the error is "" or "Could not connect to server.".
struct ConnectResponse : BaseGameServerResponse {};

// Never successful; the error is the reason, "kick" for a kick.
struct DisconnectResponse : BaseGameServerResponse {};

// Nothing makes it: a game-server login reply arrives as a LoginResponseModel.
struct LoginResponse : BaseGameServerResponse {
    std::optional<Models::PlayerModel> Player;
};

struct JoinRoomResponse : BaseGameServerResponse {
    std::optional<Models::Room> Room;
};

// A public room message; Sender has ID, Name and IsItMe.
struct MessageResponse : BaseGameServerResponse {
    std::optional<Models::PlayerModel> Sender;
    std::optional<std::string> Message;
};

// A user entered or left a room; Player has ID and Name, Room its players with theirs.
struct UserActionResponse : BaseGameServerResponse {
    enum class PlayerAction { Enter = 0, Exit = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(PlayerAction, Enter, Exit)

    PlayerAction Action = PlayerAction::Enter;
    std::optional<Models::PlayerModel> Player;
    std::optional<Models::Room> Room;
};

// Room variables changed: the room, and the current value of each variable that changed.
struct RoomVariableUpdateResponse : BaseGameServerResponse {
    std::optional<Models::Room> ResponseRoom;
    std::vector<Models::RoomVariable> Variables;
};

// A spin that the offline server or a debug spin made on the client; no game-server result.
struct SpinActionResponse {
    std::int32_t UserId = 0;
    std::int32_t SeatId = 0;
    std::int64_t MoneyOnSeat = 0;
    std::int64_t AvailableMoney = 0;
    Models::SpinResult Result;
    std::vector<Models::SpinResult> FreeSpinResults;
};

}  // namespace Quimbel::GameServer::Response
