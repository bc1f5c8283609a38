/*
 * Describes the room messages as nested structs: a reply holds a seat, room or ladder record, and
 * a seat holds a player. Conversion follows the same nesting, with each outer ToModel calling the
 * inner ones. Members marked required are still optional in type, so a record can be read without
 * them, and ToModel is where their absence is dealt with.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game/model_convertible.h"
#include "records/game/models/room_models.h"
#include "records/json/record_traits.h"

// Seats, players, the custom room list and the bet ladders, as the game server writes them.
namespace Quimbel::GameServer::Records {

struct UserVO : Interfaces::IModelConvertible<Models::PlayerModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.UserVO";
    // Amounts are 64-bit whole numbers in these records; ToModel widens this one and moneyOnSeat
    // to double for the player model.
    std::int64_t availableMoney = 0;
    std::optional<std::string> displayedItems;
    std::int64_t experience = 0;
    std::optional<std::string> fullName;
    std::optional<std::string> largePicUrl;
    std::int64_t levelMoney = 0;
    std::int64_t moneyOnSeat = 0;
    std::optional<std::string> name;
    std::int32_t roomId = 0;
    // The player names its own seat, and so does the UserSeatVO around it. The two are converted
    // separately and are not compared.
    std::int32_t seatNum = 0;
    std::int32_t userId = 0;
    std::optional<std::string> smallPicUrl;
    std::int64_t wonAmount = 0;

    std::optional<Models::PlayerModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserVO, (),
                      (availableMoney, displayedItems, experience, fullName, largePicUrl, levelMoney,
                       moneyOnSeat, name, roomId, seatNum, userId, smallPicUrl, wonAmount))

struct UserSitResponse : Interfaces::IModelConvertible<Models::TakeSeatResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.user.UserSitResponse";
    // Without it ToModel logs a warning and returns no model.
    std::optional<UserVO> user;  // required

    std::optional<Models::TakeSeatResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserSitResponse, (), (user))

struct UserSeatVO : Interfaces::IModelConvertible<Models::UserSeatModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.UserSeatVO";
    // Without it the seat gives no model, and a seat structure drops the seat from its list.
    std::optional<UserVO> user;  // required
    std::int32_t seatNum = 0;
    // This and experience also exist inside user. The seat model takes these outer values, while
    // the nested player keeps its own.
    std::int64_t moneyOnSeat = 0;
    std::int64_t experience = 0;

    std::optional<Models::UserSeatModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserSeatVO, (), (user, seatNum, moneyOnSeat, experience))

struct SeatStructureResponse : Interfaces::IModelConvertible<Models::SeatStructureResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.seat.SeatStructureResponse";
    // A missing list is logged but still gives a reply with no seats, so receivers should not read
    // an empty list as proof that the table is empty.
    std::optional<std::vector<UserSeatVO>> userSeats;

    std::optional<Models::SeatStructureResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(SeatStructureResponse, (), (userSeats))

struct UserStandVO : Interfaces::IModelConvertible<Models::UserStandModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.UserStandVO";
    // Names the player by number instead of nesting a UserVO, so a stand record has no required
    // part and always converts.
    std::int32_t userId = 0;
    std::int32_t seatNum = 0;
    std::int64_t moneyOnSeat = 0;
    std::int64_t experience = 0;

    std::optional<Models::UserStandModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserStandVO, (), (userId, seatNum, moneyOnSeat, experience))

struct UserStandResponse : Interfaces::IModelConvertible<Models::UserStandResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.user.UserStandResponse";
    // Without it the reply cannot say which seat was vacated, so ToModel logs a warning and
    // returns no model.
    std::optional<UserStandVO> response;  // required

    std::optional<Models::UserStandResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserStandResponse, (), (response))

struct RoomVO : Interfaces::IModelConvertible<Models::RoomModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.RoomVO";
    // Every member is copied into the model under a similar name, so a new field needs four edits:
    // here, the describe list, the model and ToModel.
    std::int32_t id = 0;
    std::optional<std::string> groupId;
    std::optional<std::string> name;
    std::int32_t maxUsers = 0;
    std::int32_t numUsers = 0;
    std::int32_t maxSpectators = 0;
    std::int32_t numSpectators = 0;
    bool isPublic = false;
    bool isGame = false;
    bool isHidden = false;
    // Written with a capital, unlike its neighbours. Reflection reports the name exactly as
    // spelled, so changing the case changes the described name.
    std::optional<std::string> Lock;
    // A double here, while RoomBetsVO holds its minBet as a whole number. A room may ask for 0.5,
    // which a ladder's minimum cannot express.
    double minBet = 0;
    std::int64_t jackPot = 0;
    std::optional<std::string> gameType;
    std::int64_t maxCoins = 0;
    std::optional<std::string> cat;
    std::int32_t alvl = 0;
    std::int64_t lifeTime = 0;

    std::optional<Models::RoomModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(RoomVO, (),
                      (id, groupId, name, maxUsers, numUsers, maxSpectators, numSpectators, isPublic, isGame,
                       isHidden, Lock, minBet, jackPot, gameType, maxCoins, cat, alvl, lifeTime))

struct CustomRoomsListResponse : Interfaces::IModelConvertible<Models::CustomRoomListResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.room.CustomRoomsListResponse";
    // The elements are plain records, so the list cannot hold a null room.
    std::optional<std::vector<RoomVO>> rooms;

    std::optional<Models::CustomRoomListResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(CustomRoomsListResponse, (), (rooms))

struct RoomBetsVO : Interfaces::IModelConvertible<Models::RoomBetsModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.RoomBetsVO";
    std::optional<std::string> type;
    std::optional<std::string> name;
    // Text and not a number, although the model calls it Height; vip is text too, not a flag.
    std::optional<std::string> high;
    std::optional<std::string> vip;
    std::int32_t ind = 0;
    // The keys are text and the values 32-bit whole numbers. ToModel copies the pairs into a
    // std::map sorted by key, so the model does not keep the order they came in.
    std::optional<Json::WireMap<std::int32_t>> betToCrowns;
    std::int64_t minBet = 0;

    std::optional<Models::RoomBetsModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(RoomBetsVO, (), (type, name, high, vip, ind, betToCrowns, minBet))

struct RoomBetsResponse : Interfaces::IModelConvertible<Models::RoomBetsResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.room.RoomBetsResponse";
    // Missing locks and missing ladders are independent: either becomes empty in the model without
    // affecting the other, and the reply always converts.
    std::optional<Json::WireMap<std::int32_t>> achLocks;
    std::optional<std::vector<RoomBetsVO>> roomBets;

    std::optional<Models::RoomBetsResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(RoomBetsResponse, (), (achLocks, roomBets))

}  // namespace Quimbel::GameServer::Records
