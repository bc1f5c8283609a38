/*
 * Declares one record per bonus message or nested part, with the fields under their wire names and
 * a ToModel that builds the matching model. Both kinds of winner record produce the same winner
 * model, so its readers need not know which keys were used. Lists, maps and texts are optional
 * because a reply may come without them, while most numbers simply default to 0. The describe
 * macro after each struct has to name its fields, since compile-time reflection sees nothing else.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game/model_convertible.h"
#include "records/game/models/bonus_models.h"
#include "records/json/record_traits.h"

// Room bonuses, the jackpot, the jewels event, server-side payouts and the pick bonus, as the game
// server writes them.
namespace Quimbel::GameServer::Records {

// The winner entry used by both the room bonus and the community bonus, so a change to its fields
// affects both replies.
struct WinUserVO : Interfaces::IModelConvertible<Models::RoomBonusWinUserModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.WinUserVO";
    std::optional<std::string> name;
    std::optional<std::string> fullName;
    std::int64_t moneyOnSeat = 0;
    std::int64_t avlMoney = 0;
    // Reaches the model unshifted, unlike the seatNum of the room bonus that contains this winner.
    std::int32_t seatNum = 0;
    std::int64_t win = 0;

    std::optional<Models::RoomBonusWinUserModel> ToModel() const override;
};
// A field missing from this list still compiles but is unseen by code that walks the described
// members.
BOOST_DESCRIBE_STRUCT(WinUserVO, (), (name, fullName, moneyOnSeat, avlMoney, seatNum, win))

// A winner with short keys; no reply uses it.
struct CommunityWinUserVO : Interfaces::IModelConvertible<Models::RoomBonusWinUserModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.CommunityWinUserVO";
    // Text, not a number; it ends up as the model's Name.
    std::optional<std::string> id;
    std::int32_t sit = 0;
    std::int64_t mos = 0;
    std::int64_t avlMoney = 0;
    std::int64_t win = 0;
    std::optional<std::string> fn;

    std::optional<Models::RoomBonusWinUserModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(CommunityWinUserVO, (), (id, sit, mos, avlMoney, win, fn))

struct RoomBonusResponse : Interfaces::IModelConvertible<Models::RoomBonusResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.room.RoomBonusResponse";
    // ToModel passes this through Offset with -1, so the model's SeatNum is not the number held
    // here.
    std::int32_t seatNum = 0;
    std::int64_t winAmount = 0;
    std::optional<std::vector<WinUserVO>> winUsers;
    // Despite its name this is a list of whole numbers, not a string of JSON still to be parsed.
    std::optional<std::vector<std::int32_t>> scoreJSON;
    std::int32_t score = 0;
    std::int32_t sumScore = 0;
    // Wider than score and sumScore, which are 32-bit; storing it in a variable of their type
    // could cut it off.
    std::int64_t maxScore = 0;

    std::optional<Models::RoomBonusResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(RoomBonusResponse, (),
                      (seatNum, winAmount, winUsers, scoreJSON, score, sumScore, maxScore))

struct CommunityBonusResponse : Interfaces::IModelConvertible<Models::CommunityRoomBonusResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.bonus.CommunityBonusResponse";
    std::int32_t roomId = 0;
    std::optional<std::vector<WinUserVO>> winUsers;

    std::optional<Models::CommunityRoomBonusResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(CommunityBonusResponse, (), (roomId, winUsers))

struct JackPotResponse : Interfaces::IModelConvertible<Models::JackpotResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.JackPotResponse";
    std::optional<std::string> fullName;
    // Copied to the model as it is, with no shift.
    std::int32_t seatNum = 0;
    std::optional<std::string> smallPicUrl;
    std::int64_t wonAmount = 0;
    std::optional<std::string> name;

    std::optional<Models::JackpotResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(JackPotResponse, (), (fullName, seatNum, smallPicUrl, wonAmount, name))

struct JewelsOfRazuverirBonusResponse : Interfaces::IModelConvertible<Models::RudeStateResponseModel> {
    // The two adjacent literals are joined into one name by the compiler. The first must keep its
    // closing dot, as nothing is put between them.
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.slotmachines.JewelsOfRazuverir.responses."
        "JewelsOfRazuverirBonusResponse";
    std::optional<std::string> eventName;
    std::int32_t currentLevel = 0;
    std::int64_t levelEndTime = 0;
    std::optional<std::string> jewelType;
    std::int32_t mission = 0;
    std::int32_t totalCollectedJewels = 0;
    // Amounts under keys, not one sum; the name is singular but the model receives the whole map.
    std::optional<Json::WireMap<std::int64_t>> winAmount;
    std::optional<std::string> activationCombo;

    std::optional<Models::RudeStateResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(JewelsOfRazuverirBonusResponse, (),
                      (eventName, currentLevel, levelEndTime, jewelType, mission, totalCollectedJewels,
                       winAmount, activationCombo))

struct BonusEndResponse : Interfaces::IModelConvertible<Models::BonusEndResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.tournament.BonusEndResponse";
    // The only number in this record that can be absent. The others fall back to 0, and then a
    // missing value cannot be told from a sent zero.
    std::optional<std::int64_t> amount;
    std::int64_t availableMoney = 0;
    std::int64_t experience = 0;
    std::optional<std::string> messageId;
    // Becomes the model's Index.
    std::int32_t i = 0;
    std::int32_t crownRank = 0;
    std::int32_t luckyChips = 0;
    std::int32_t cmdType = 0;
    std::int64_t piggy = 0;

    // Has to be asked on the record, before conversion: ToModel replaces a missing amount with 0,
    // and the model can no longer show the difference.
    bool HasAmount() const { return amount.has_value(); }
    std::optional<Models::BonusEndResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(BonusEndResponse, (),
                      (amount, availableMoney, experience, messageId, i, crownRank, luckyChips, cmdType,
                       piggy))

// The stages are keyed by their number from 1.
struct ZereziRirBonusGameResultVO : Interfaces::IModelConvertible<Models::BonusGameResultModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.vo.ZereziRirBonusGameResultVO";
    std::int32_t numPassedStages = 0;
    // Optional at two levels: the whole map may be absent, and a stage may be present without a
    // list of values. ToModel allows for both.
    std::optional<Json::WireMap<std::optional<std::vector<std::int64_t>>>> valuesPerStage;
    // Kept apart from the stages; nothing in the record says which stage a pick belongs to.
    std::optional<std::vector<std::int32_t>> pickIndexes;
    std::int64_t totalWin = 0;

    // Returns a value even when every field is at its default, so an empty result is not treated
    // as a missing one.
    std::optional<Models::BonusGameResultModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ZereziRirBonusGameResultVO, (),
                      (numPassedStages, valuesPerStage, pickIndexes, totalWin))

// No command carries it.
struct ZereziRirBonusGameResponse : Interfaces::IModelConvertible<Models::ZereziRirBonusGameResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.responses.bonusgames.ZereziRirBonusGameResponse";
    std::optional<std::string> userId;
    std::optional<ZereziRirBonusGameResultVO> bonusGameResultVO;  // required

    // Empty when bonusGameResultVO gives no result; a userId alone makes no model.
    std::optional<Models::ZereziRirBonusGameResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(ZereziRirBonusGameResponse, (), (userId, bonusGameResultVO))

}  // namespace Quimbel::GameServer::Records
