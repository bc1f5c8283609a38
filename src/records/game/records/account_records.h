/*
 * Declares the records as they travel, each able to build its own model through ToModel. A record
 * is made of three parts that have to agree: the class name on the server's side, the fields with
 * their defaults, and the describe macro that lists those fields for compile-time reflection.
 * Records nest, so the inventory update holds an inventory that holds items, and the
 * double-experience start holds challenge data that holds tasks. An optional field keeps "not
 * sent" apart from a zero or empty value until ToModel decides what absence means.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game/model_convertible.h"
#include "records/game/models/account_models.h"
#include "records/json/record_traits.h"

// The game-server login reply, the trophy inventory, and the double-experience challenge records.
namespace Quimbel::GameServer::Records {

struct UserAchievement : Interfaces::IModelConvertible<Models::PlayerAchievementModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.achievements.UserAchievement";
    // The field names follow the wire spelling, not the model's; ToModel is where achiId becomes
    // ID.
    std::int32_t achiId = 0;
    std::int64_t level = 0;

    std::optional<Models::PlayerAchievementModel> ToModel() const override;
};
// Code that walks the described members sees only those in this list. A new field must be added
// here as well as in the struct, or such code passes over it without a compile error.
BOOST_DESCRIBE_STRUCT(UserAchievement, (), (achiId, level))

struct LoginResponse : Interfaces::IModelConvertible<Models::LoginResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.login.LoginResponse";
    std::int32_t custlevel = 0;
    std::int64_t availableMoney = 0;
    // Held by the record but not passed on to the login model; the same goes for reg and tticket.
    bool isMod = false;
    std::int64_t reg = 0;
    std::int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> smallPicUrl;
    std::optional<std::string> largePicUrl;
    std::int32_t luckyChips = 0;
    std::optional<std::string> fullName;
    std::int64_t exp = 0;
    // ToModel shifts this through Offset before it becomes the hourly bonus index.
    std::int32_t hcount = 0;
    // Optional as a whole, while its elements are plain records, so a single achievement cannot be
    // held as null.
    std::optional<std::vector<UserAchievement>> achList;
    std::int64_t t = 0;  // seconds until the next hourly bonus
    std::int64_t piggyBalance = 0;
    std::optional<std::string> tticket;

    std::optional<Models::LoginResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (),
                      (custlevel, availableMoney, isMod, reg, id, name, smallPicUrl, largePicUrl, luckyChips,
                       fullName, exp, hcount, achList, t, piggyBalance, tticket))

struct InventoryItem : Interfaces::IModelConvertible<Models::InventoryItemModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.entity.InventoryItem";
    std::int32_t itemId = 0;
    std::int64_t inventoryID = 0;
    // Capitalised because "using" is a reserved word in C++ and cannot name a member.
    std::int32_t Using = 0;
    std::int32_t itemArea = 0;
    std::int32_t parentType = 0;
    std::int32_t itemType = 0;

    std::optional<Models::InventoryItemModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(InventoryItem, (), (itemId, inventoryID, Using, itemArea, parentType, itemType))

struct Inventory : Interfaces::IModelConvertible<Models::InventoryModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.Inventory";
    // ToModel files the items again by their itemId, so the keys of this map do not reach the
    // model.
    std::optional<Json::WireMap<InventoryItem>> inventoryItems;
    bool hasBronzeMedal = false;
    bool hasSilverMedal = false;
    bool hasGoldMedal = false;
    bool hasSilverCup = false;
    bool hasGoldCup = false;
    bool hasGoldCrown = false;
    bool hasSilverCrown = false;
    bool inventoryChanged = false;

    std::optional<Models::InventoryModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(Inventory, (),
                      (inventoryItems, hasBronzeMedal, hasSilverMedal, hasGoldMedal, hasSilverCup, hasGoldCup,
                       hasGoldCrown, hasSilverCrown, inventoryChanged))

struct InventoryUpdateResponse : Interfaces::IModelConvertible<Models::InventoryUpdateResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.inventory.InventoryUpdateResponse";
    std::int32_t rid = 0;
    std::optional<Inventory> inventory;  // required
    // May be absent, unlike the inventory beside it; the model then gets an empty set of displayed
    // items.
    std::optional<Json::WireMap<InventoryItem>> displayedItems;
    bool init = false;

    // Empty when inventory is absent, so callers must test the result before using it.
    std::optional<Models::InventoryUpdateResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(InventoryUpdateResponse, (), (rid, inventory, displayedItems, init))

struct SpecialEventUserTask : Interfaces::IModelConvertible<Models::SpecialEventTaskModel> {
    static constexpr std::string_view ClassName =
        "nuvex.helpers.db.datatypes.specialevent.SpecialEventUserTask";
    // The only field, because the achievement's id is the key of the map that holds the task, not
    // part of the task.
    std::int32_t achLevel = 0;

    std::optional<Models::SpecialEventTaskModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(SpecialEventUserTask, (), (achLevel))

struct UserChallengeDataVO : Interfaces::IModelConvertible<Models::UserChallengeDataModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.user.vo.UserChallengeDataVO";
    bool complete = false;
    bool isChanged = false;
    std::int64_t startTime = 0;
    std::int64_t highestRoomBet = 0;
    std::optional<Json::WireMap<SpecialEventUserTask>> achIdToTaskMap;  // keyed by achievement id

    // Returns a value even without a task map; the model then simply receives no achievement
    // levels.
    std::optional<Models::UserChallengeDataModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserChallengeDataVO, (),
                      (complete, isChanged, startTime, highestRoomBet, achIdToTaskMap))

// No command carries it.
struct DoubleExperienceStartResponse
    : Interfaces::IModelConvertible<Models::DoubleExperienceStartResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.events.DoubleExperienceStartResponse";
    std::int32_t roomId = 0;
    std::optional<UserChallengeDataVO> challengeData;  // required

    // Empty when challengeData is absent; a roomId alone is not enough to build the model.
    std::optional<Models::DoubleExperienceStartResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(DoubleExperienceStartResponse, (), (roomId, challengeData))

}  // namespace Quimbel::GameServer::Records
