/*
 * Turns the login, inventory and challenge records into their models. Conversion runs from the
 * outside in: an outer record's ToModel calls on the records it holds, and the two inventory
 * conversions share one helper for their item maps. The inventory update and the double-experience
 * start give no model when their nested record is absent; the other conversions here return a
 * value. None of them changes its record, so they can be called in any order and more than once.
 */
#include "records/game/records/account_records.h"

#include "platform/engine/base/log.h"
#include "records/game/records/conversion.h"

namespace Quimbel::GameServer::Records {
namespace {

// The items by their own item ids; a later entry with the same id replaces an earlier one.
std::map<std::int32_t, Models::InventoryItemModel> Items(
    const std::optional<Json::WireMap<InventoryItem>>& map) {
    std::map<std::int32_t, Models::InventoryItemModel> items;
    // An absent map and an empty one look alike to the caller: both give no items.
    if (!map) return items;
    for (const auto& [key, item] : *map) {
        // The map's own key is ignored, so an item sent under key 7 with itemId 42 is found under
        // 42.
        if (auto model = item.ToModel()) items.insert_or_assign(model->ID, std::move(*model));
    }
    return items;
}

}  // namespace

std::optional<Models::PlayerAchievementModel> UserAchievement::ToModel() const {
    return Models::PlayerAchievementModel{.ID = achiId, .Level = level};
}

// Three fields of the record, isMod, reg and tticket, have no counterpart here and are dropped.
std::optional<Models::LoginResponseModel> LoginResponse::ToModel() const {
    Models::LoginResponseModel model;
    model.Achievements = ConvertList(achList, "an achievement");
    model.Level = custlevel;
    // A double holds whole numbers exactly up to 2^53, so only a balance above
    // 9,007,199,254,740,992 can lose its last digits.
    model.Balance = static_cast<double>(availableMoney);
    model.ID = id;
    model.Name = name;
    model.ImageUrlSmall = smallPicUrl;
    model.ImageUrlLarge = largePicUrl;
    model.LuckyCoinsBalance = luckyChips;
    model.FullName = fullName;
    model.XP = exp;
    // The index is hcount put through Offset with 1, so the two must not be compared directly.
    model.HourlyBonusIndex = Offset(hcount, 1);
    // A float is exact for whole seconds up to 16,777,216, about 194 days; 16,777,217 would
    // already be rounded.
    model.HourlyBonusCountdown = static_cast<float>(t);
    model.PiggyBalance = static_cast<double>(piggyBalance);
    // The record has no field that reports a failure, so a login that gets this far counts as a
    // success.
    model.IsSuccess = true;
    return model;
}

std::optional<Models::InventoryItemModel> InventoryItem::ToModel() const {
    return Models::InventoryItemModel{.ID = itemId,
                                      .InventoryID = inventoryID,
                                      .Using = Using,
                                      .ItemArea = itemArea,
                                      .ParentType = parentType,
                                      .ItemType = itemType};
}

std::optional<Models::InventoryModel> Inventory::ToModel() const {
    // Designated initializers must follow the order in which the model declares its fields. The
    // record declares its two crowns the other way round, so match them by name and not by
    // position.
    return Models::InventoryModel{.HasBronzeMedal = hasBronzeMedal,
                                  .HasSilverMedal = hasSilverMedal,
                                  .HasGoldMedal = hasGoldMedal,
                                  .HasSilverCup = hasSilverCup,
                                  .HasGoldCup = hasGoldCup,
                                  .HasSilverCrown = hasSilverCrown,
                                  .HasGoldCrown = hasGoldCrown,
                                  .IsInventoryChanged = inventoryChanged,
                                  .Items = Items(inventoryItems)};
}

std::optional<Models::InventoryUpdateResponseModel> InventoryUpdateResponse::ToModel() const {
    if (!inventory) {
        Log::Warning("An inventory update came without its inventory");
        return std::nullopt;
    }
    Models::InventoryUpdateResponseModel model;
    model.DisplayedItems = Items(displayedItems);
    model.Inventory = inventory->ToModel();
    model.RoomID = rid;
    model.IsInit = init;
    return model;
}

std::optional<Models::SpecialEventTaskModel> SpecialEventUserTask::ToModel() const {
    return Models::SpecialEventTaskModel{.AchievementLevel = achLevel};
}

std::optional<Models::UserChallengeDataModel> UserChallengeDataVO::ToModel() const {
    Models::UserChallengeDataModel model{
        .IsComplete = complete, .IsChanged = isChanged, .StartTime = startTime, .HighestBet = highestRoomBet};
    if (achIdToTaskMap) {
        // Only the levels are kept. The achievement ids are lost here, and the list follows the
        // iteration order of the map.
        for (const auto& [achievement, task] : *achIdToTaskMap) {
            if (auto level = task.ToModel()) model.AchievementLevels.push_back(*level);
        }
    }
    return model;
}

std::optional<Models::DoubleExperienceStartResponseModel> DoubleExperienceStartResponse::ToModel() const {
    if (!challengeData) {
        Log::Warning("A double-experience start came without its challenge");
        return std::nullopt;
    }
    Models::DoubleExperienceStartResponseModel model;
    model.RoomID = roomId;
    model.ChallengeData = challengeData->ToModel();
    return model;
}

}  // namespace Quimbel::GameServer::Records
