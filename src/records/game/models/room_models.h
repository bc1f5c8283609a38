#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "records/game/base_response.h"

// Rooms, seats, bet ladders and the players in a room. Seats are 1-based in every model: the readers
// file seat 1 under key 0. Coins are hundredths.
namespace Quimbel::GameServer::Models {

// A player in a game room. A player converted from the server's record has IsGuest, IsItMe and PBonus
// unset; the room's own events fill only ID and Name (and IsItMe for a message's sender).
struct PlayerModel {
    std::int32_t ID = 0;      // the game-server user id
    std::int32_t RoomID = 0;  // the game-server room id
    std::int32_t SeatID = 0;
    std::optional<std::string> Name;  // the game-server user name: the gateway customer id
    double MoneyOnSeat = 0;
    double AvailableMoney = 0;
    std::optional<std::string> ImageUrlSmall;
    std::optional<std::string> ImageUrlLarge;
    std::int64_t LevelMoney = 0;
    std::int64_t Experience = 0;
    std::optional<std::string> DisplayedItems;
    std::int64_t WonAmount = 0;
    std::optional<std::string> FullName;
    bool IsGuest = false;
    bool IsItMe = false;
    double PBonus = 0;  // unused: the room-bonus prize travels as the user variable "PBonus"
};

// A room or user variable as the game server keeps it.
struct RoomVariable {
    std::string Name;
    std::variant<std::monostate, bool, std::int64_t, double, std::string> Value;
};

// A room as the connection's room events describe it.
struct Room {
    std::int32_t ID = 0;
    std::optional<std::string> Name;
    std::vector<PlayerModel> Players;
    std::vector<RoomVariable> Variables;
};

// "us": a player has taken a seat.
struct TakeSeatResponseModel : Response::BaseGameServerResponse {
    std::optional<PlayerModel> Player;
};

// One occupied seat; the seat number stands here and in its player, as the server sends each.
struct UserSeatModel {
    std::optional<PlayerModel> Player;
    std::int32_t SeatID = 0;
    std::int64_t MoneyOnSeat = 0;
    std::int64_t XP = 0;
};

// "sstruct": the occupied seats.
struct SeatStructureResponseModel : Response::BaseGameServerResponse {
    std::vector<UserSeatModel> UserSeats;
};

struct UserStandModel {
    std::int32_t UserID = 0;
    std::int32_t SeatID = 0;
    std::int64_t MoneyOnSeat = 0;
    std::int64_t XP = 0;
};

// "ust": a player has left a seat.
struct UserStandResponseModel : Response::BaseGameServerResponse {
    std::optional<Models::UserStandModel> UserStandModel;
};

struct RoomModel {
    std::int32_t ID = 0;
    std::optional<std::string> GroupID;
    std::optional<std::string> Name;
    std::int32_t MaxUsers = 0;
    std::int32_t UsersCount = 0;
    std::int32_t MaxSpectators = 0;
    std::int32_t SpectatorsCount = 0;
    bool IsPublic = false;
    bool IsGame = false;
    bool IsHidden = false;
    std::optional<std::string> Lock;
    double MinBet = 0;
    std::int64_t Jackpot = 0;
    std::optional<std::string> GameType;
    std::int64_t MaxCoins = 0;
    std::optional<std::string> Cat;
    std::int32_t AchievementLevel = 0;
    std::int64_t Lifetime = 0;
};

// "crlr": the custom rooms.
struct CustomRoomListResponseModel : Response::BaseGameServerResponse {
    std::vector<RoomModel> Rooms;
};

// One machine's bet ladder. BetToCrowns maps each allowed bet, the decimal text of its hundredths, to
// its crown rank; the bet steps are its keys read as numbers.
struct RoomBetsModel {
    std::optional<std::string> Type;
    std::optional<std::string> Name;  // the machine's server name
    std::optional<std::string> Height;
    std::optional<std::string> VIP;
    std::int32_t Ind = 0;
    std::map<std::string, std::int32_t> BetToCrowns;
    std::int64_t MinBet = 0;
};

// "rBets": every machine's bet ladder.
struct RoomBetsResponseModel : Response::BaseGameServerResponse {
    std::map<std::string, std::int32_t> AchievementLocks;
    std::vector<RoomBetsModel> Bets;
};

// A seat as an older screen described it; nothing builds it.
struct Seat1 {
    std::int32_t SeatId = 0;
    std::int64_t MoneyOnSeat = 0;
    std::int32_t UserId = 0;
    std::optional<std::string> SmallPicUrl;
    std::optional<std::string> LargePicUrl;
    std::optional<std::string> FullName;
    bool IsGuest = false;
};

}  // namespace Quimbel::GameServer::Models
