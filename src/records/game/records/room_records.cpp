/*
 * Converts seats, players, rooms and bet ladders from server records to models. A player is the
 * part that others depend on: a seat or a seat reply without one gives no model, and a stand reply
 * likewise needs the seat it vacated. A single reply that lacks its required part logs a warning
 * and returns nothing, while a bad element inside a list is dropped and the rest goes on.
 */
#include "records/game/records/room_records.h"

#include "platform/engine/base/log.h"
#include "records/game/records/conversion.h"

namespace Quimbel::GameServer::Records {

std::optional<Models::PlayerModel> UserVO::ToModel() const {
    Models::PlayerModel player;
    // The model holds this amount and MoneyOnSeat as doubles, which are exact for whole numbers up
    // to 2^53, about 9 quadrillion.
    player.AvailableMoney = static_cast<double>(availableMoney);
    player.DisplayedItems = displayedItems;
    player.Experience = experience;
    player.FullName = fullName;
    player.ImageUrlLarge = largePicUrl;
    player.LevelMoney = levelMoney;
    player.MoneyOnSeat = static_cast<double>(moneyOnSeat);
    player.Name = name;
    player.RoomID = roomId;
    player.SeatID = seatNum;
    player.ID = userId;
    player.ImageUrlSmall = smallPicUrl;
    player.WonAmount = wonAmount;
    return player;
}

std::optional<Models::TakeSeatResponseModel> UserSitResponse::ToModel() const {
    // UserVO always converts, so the result is empty only when the record has no user.
    auto player = ConvertNested(user);
    if (!player) {
        Log::Warning("A seat reply came without its player");
        return std::nullopt;
    }
    Models::TakeSeatResponseModel model;
    model.Player = std::move(player);
    return model;
}

std::optional<Models::UserSeatModel> UserSeatVO::ToModel() const {
    auto player = ConvertNested(user);
    // No log here: inside a seat structure ConvertList reports the skipped seat, and a second line
    // would repeat it.
    if (!player) return std::nullopt;
    // Seat number, money and experience come from the seat, not from the nested user, which has
    // its own copies. With 800 on the seat and 500 in the user, MoneyOnSeat is 800 while Player
    // still says 500.
    return Models::UserSeatModel{
        .Player = std::move(player), .SeatID = seatNum, .MoneyOnSeat = moneyOnSeat, .XP = experience};
}

std::optional<Models::SeatStructureResponseModel> SeatStructureResponse::ToModel() const {
    Models::SeatStructureResponseModel model;
    // Without a list no seat changes; the reply still goes out, as one with an empty list would.
    if (!userSeats) LogSkipped("a seat structure without its seat list");
    // Of three seats where the second has no player, two remain in wire order. A position in the
    // list is therefore not a seat number; use SeatID.
    model.UserSeats = ConvertList(userSeats, "a seat without its player");
    return model;
}

std::optional<Models::UserStandModel> UserStandVO::ToModel() const {
    // Designated initializers must follow the order in which the model declares its members, so
    // reordering the model breaks this line at compile time.
    return Models::UserStandModel{
        .UserID = userId, .SeatID = seatNum, .MoneyOnSeat = moneyOnSeat, .XP = experience};
}

std::optional<Models::UserStandResponseModel> UserStandResponse::ToModel() const {
    auto stand = ConvertNested(response);
    if (!stand) {
        Log::Warning("A stand reply came without the seat it vacated");
        return std::nullopt;
    }
    Models::UserStandResponseModel model;
    model.UserStandModel = std::move(stand);
    return model;
}

std::optional<Models::RoomModel> RoomVO::ToModel() const {
    // A member added to RoomModel but not listed here compiles and silently takes its default.
    return Models::RoomModel{.ID = id,
                             .GroupID = groupId,
                             .Name = name,
                             .MaxUsers = maxUsers,
                             .UsersCount = numUsers,
                             .MaxSpectators = maxSpectators,
                             .SpectatorsCount = numSpectators,
                             .IsPublic = isPublic,
                             .IsGame = isGame,
                             .IsHidden = isHidden,
                             .Lock = Lock,
                             .MinBet = minBet,
                             .Jackpot = jackPot,
                             .GameType = gameType,
                             .MaxCoins = maxCoins,
                             .Cat = cat,
                             .AchievementLevel = alvl,
                             .Lifetime = lifeTime};
}

std::optional<Models::CustomRoomListResponseModel> CustomRoomsListResponse::ToModel() const {
    Models::CustomRoomListResponseModel model;
    // RoomVO always converts, so no room is dropped, not even one without a name.
    model.Rooms = ConvertList(rooms, "a room");
    return model;
}

std::optional<Models::RoomBetsModel> RoomBetsVO::ToModel() const {
    return Models::RoomBetsModel{.Type = type,
                                 .Name = name,
                                 .Height = high,
                                 .VIP = vip,
                                 .Ind = ind,
                                 .BetToCrowns = CopyMap(betToCrowns),
                                 .MinBet = minBet};
}

std::optional<Models::RoomBetsResponseModel> RoomBetsResponse::ToModel() const {
    Models::RoomBetsResponseModel model;
    // A missing map becomes empty, so the model cannot show whether the server sent no locks or
    // left them out.
    model.AchievementLocks = CopyMap(achLocks);
    model.Bets = ConvertList(roomBets, "a bet ladder");
    return model;
}

}  // namespace Quimbel::GameServer::Records
