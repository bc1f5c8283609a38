#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/game/base_response.h"

// The player's account as the game server holds it, the trophy inventory, and the double-experience
// challenge.
namespace Quimbel::GameServer::Models {

struct PlayerAchievementModel {
    std::int32_t ID = 0;
    std::int64_t Level = 0;
};

// "login": balances in hundredths. HourlyBonusIndex is the server's count plus one; the countdown is
// in seconds.
struct LoginResponseModel : Response::BaseGameServerResponse {
    std::int32_t ID = 0;  // the game-server user id
    std::int32_t Level = 0;
    std::int64_t XP = 0;
    double Balance = 0;
    double LuckyCoinsBalance = 0;
    double PiggyBalance = 0;
    std::optional<std::string> Name;
    std::optional<std::string> FullName;
    std::optional<std::string> ImageUrlSmall;
    std::optional<std::string> ImageUrlLarge;
    std::vector<PlayerAchievementModel> Achievements;
    std::int32_t HourlyBonusIndex = 0;
    float HourlyBonusCountdown = 0;
};

struct InventoryItemModel {
    std::int32_t ID = 0;
    std::int64_t InventoryID = 0;
    std::int32_t Using = 0;
    std::int32_t ItemArea = 0;
    std::int32_t ParentType = 0;
    std::int32_t ItemType = 0;
};

// Items are keyed by their own item id.
struct InventoryModel {
    bool HasBronzeMedal = false;
    bool HasSilverMedal = false;
    bool HasGoldMedal = false;
    bool HasSilverCup = false;
    bool HasGoldCup = false;
    bool HasSilverCrown = false;
    bool HasGoldCrown = false;
    bool IsInventoryChanged = false;
    std::map<std::int32_t, InventoryItemModel> Items;
};

// "siu": the player's trophies.
struct InventoryUpdateResponseModel : Response::BaseGameServerResponse {
    std::int32_t RoomID = 0;
    std::optional<InventoryModel> Inventory;
    std::map<std::int32_t, InventoryItemModel> DisplayedItems;
    bool IsInit = false;
};

struct SpecialEventTaskModel {
    std::int32_t AchievementLevel = 0;
};

struct UserChallengeDataModel {
    bool IsComplete = false;
    bool IsChanged = false;
    std::int64_t StartTime = 0;
    std::int64_t HighestBet = 0;
    std::vector<SpecialEventTaskModel> AchievementLevels;
};

struct DoubleExperienceStartResponseModel : Response::BaseGameServerResponse {
    std::int32_t RoomID = 0;
    std::optional<UserChallengeDataModel> ChallengeData;
};

}  // namespace Quimbel::GameServer::Models
