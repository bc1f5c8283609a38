/*
 * Carries both wheels as plain structs for the JSON reader: the tables behind a wheel, the result
 * the server chose, and the answer to collecting it. For the fire wheel the path is
 * FireWheelResponse with the wheel and its slots, FireWheelResultResponse with one decided spin,
 * then FireWheelRewardResponse with the coins awarded. The daily wheel keeps its result and tables
 * together in DailyWheel, followed by DailyWheelRewardResponse. JsonKeys links field names with
 * gateway keys and BOOST_DESCRIBE_STRUCT lists the fields for reflection, so a renamed field must
 * change in both. None of the structs derives from BaseResponse, so there is no shared envelope.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/api/package_records.h"
#include "records/json/json_value.h"
#include "records/json/record_traits.h"

// The daily wheel and the purchasable fire wheel, and the replies of spinning and collecting them.
namespace Quimbel::Api {

// The wheel tables. A loyalty multiplier of 1.2 means 20 % more.
struct WheelInfo {
    std::optional<std::vector<float>> GemsMultipliers;
    std::optional<std::vector<std::int32_t>> GemsMultipliersBreakpoint;
    std::optional<std::vector<float>> LoyaltyMultipliers;  // by VIP tier
    // Order matters: CoinSlotIndex of DailyWheel points at one of these slices, so sorting or
    // filtering the list would make it point at another prize.
    std::optional<std::vector<std::int32_t>> CoinSlots;    // the big wheel's slices, in order
    // Two units meet in this struct. Here 20 means 20 % more, while in LoyaltyMultipliers the same
    // gain is written 1.2; on 1,000 coins both come to 1,200.
    std::optional<std::vector<float>> DayMultipliers;      // percent bonus by return day
    std::optional<std::vector<std::int32_t>> GemSlots;     // the small wheel's slices

    static constexpr Json::JsonKey JsonKeys[] = {{"GemsMultipliers", "gemsMultipliers"},
                                                 {"GemsMultipliersBreakpoint", "gemsMultipliersBreakpoint"},
                                                 {"LoyaltyMultipliers", "loyaltyMultipliers"},
                                                 {"CoinSlots", "coinSlots"},
                                                 {"DayMultipliers", "dayPercentBonus"},
                                                 {"GemSlots", "gemSlots"}};
};
BOOST_DESCRIBE_STRUCT(WheelInfo, (),
                      (GemsMultipliers, GemsMultipliersBreakpoint, LoyaltyMultipliers, CoinSlots,
                       DayMultipliers, GemSlots))

// The daily wheel with the result the server has already chosen. A Message that is not empty means
// the wheel is not available; TimeLeft is seconds until the next one.
struct DailyWheel {
    std::optional<std::string> CustomerId;
    std::int32_t Coins = 0;
    std::int32_t CoinSlotIndex = 0;
    std::int32_t TotalCoins = 0;
    std::optional<std::string> Date;
    // Unset and empty both mean that the wheel is available, so test for a text that is set and
    // not empty. It has no pair in JsonKeys, though it is in the describe list.
    std::optional<std::string> Message;
    // For example, 5,400 is an hour and a half. The default 0 looks the same as a wait that is
    // over, so look at Message for availability first.
    std::int64_t TimeLeft = 0;
    float GemMultiplier = 0;
    std::int32_t GemIndex = 0;
    std::int32_t GemToNextLevel = 0;
    std::int32_t GemBonus = 0;
    std::int32_t Gems = 0;
    std::int32_t PlayerGems = 0;
    std::int32_t GemSlotIndex = 0;
    // Few decimal fractions are exact in a float. 1.4 is held as about 1.39999998, so 1,000 times
    // it, worked out in double and cut to an integer, gives 1,399; round instead of truncating.
    float LoyalityMultiplyer = 0;
    std::int32_t LoyalityMultiplyerIndex = 0;  // the VIP tier: badge and name
    std::int32_t LoyaltyBonus = 0;
    std::int32_t PointsToNextLevel = 0;
    // The first element of DayMultipliers is at index 0 while this count starts at 1, so take care
    // when one is used to look up the other. The default 0 is not a valid day.
    std::int32_t ReutrnDayCount = 0;  // the consecutive return day, from 1
    std::int32_t FriendsCount = 0;
    std::int32_t FriendsBonus = 0;
    std::int32_t LikesBonus = 0;
    // Written Api::WheelInfo because the field takes the type's name; without the qualifier the
    // name would change meaning within the struct. Unset means there are no tables to take the
    // slices from.
    std::optional<Api::WheelInfo> WheelInfo;
    std::int32_t DailyBonus = 0;

    // GemIndex is read from gemMultiplierIndex and is distinct from GemSlotIndex, which is read
    // from gemSlotIndex. The left side repeats the field's spelling, as in LoyalityMultiplyer, and
    // the right side is the gateway's, so renaming a field touches the left side only.
    static constexpr Json::JsonKey JsonKeys[] = {{"CustomerId", "cid"},
                                                 {"Coins", "coins"},
                                                 {"CoinSlotIndex", "coinSlotIndex"},
                                                 {"TotalCoins", "totalCoins"},
                                                 {"Date", "date"},
                                                 {"TimeLeft", "timeLeft"},
                                                 {"GemMultiplier", "gemMultiplier"},
                                                 {"GemIndex", "gemMultiplierIndex"},
                                                 {"GemToNextLevel", "gemsToNextBreakpoint"},
                                                 {"GemBonus", "gemBonus"},
                                                 {"Gems", "gems"},
                                                 {"PlayerGems", "playerGems"},
                                                 {"GemSlotIndex", "gemSlotIndex"},
                                                 {"LoyalityMultiplyer", "loyaltyMultiplier"},
                                                 {"LoyalityMultiplyerIndex", "loyaltyMultiplierIndex"},
                                                 {"LoyaltyBonus", "loyaltyBonus"},
                                                 {"PointsToNextLevel", "pointsToNextLevel"},
                                                 {"ReutrnDayCount", "return_day"},
                                                 {"FriendsCount", "friendsCount"},
                                                 {"FriendsBonus", "friendsBonus"},
                                                 {"LikesBonus", "likesBonus"},
                                                 {"WheelInfo", "wheelInfo"},
                                                 {"DailyBonus", "daily_bonus"}};
};
BOOST_DESCRIBE_STRUCT(DailyWheel, (),
                      (CustomerId, Coins, CoinSlotIndex, TotalCoins, Date, Message, TimeLeft, GemMultiplier,
                       GemIndex, GemToNextLevel, GemBonus, Gems, PlayerGems, GemSlotIndex, LoyalityMultiplyer,
                       LoyalityMultiplyerIndex, LoyaltyBonus, PointsToNextLevel, ReutrnDayCount, FriendsCount,
                       FriendsBonus, LikesBonus, WheelInfo, DailyBonus))

// PriceString is the price as shown; PriceCents the price as a number in text.
struct FireWheelConfig {
    // This and SaleOn are integers instead of bool, so a value other than 0 or 1 can be kept.
    std::int32_t LobbyIcon = 0;
    std::int32_t SaleOn = 0;
    std::optional<std::string> PriceString;
    std::optional<std::string> PriceCents;

    static constexpr Json::JsonKey JsonKeys[] = {{"LobbyIcon", "lobbyIcon"},
                                                 {"SaleOn", "saleOn"},
                                                 {"PriceString", "price"},
                                                 {"PriceCents", "numericPrice"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelConfig, (), (LobbyIcon, SaleOn, PriceString, PriceCents))

struct FireWheelSlot {
    std::int32_t SlotID = 0;
    std::int64_t Coins = 0;
    // The gateway decides the spin and sends it as FireWheelSpinInfo, so the weight is not needed
    // to pick a result from this data.
    std::int32_t Weight = 0;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"SlotID", "slot"}, {"Coins", "coins"}, {"Weight", "weight"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelSlot, (), (SlotID, Coins, Weight))

// The purchasable fire wheel.
struct FireWheelInfo {
    std::optional<FireWheelConfig> Configuration;
    std::optional<std::vector<FireWheelSlot>> Slots;
    std::optional<std::vector<float>> LoyaltyMultipliers;
    // Nothing here checks it against the length of LoyaltyMultipliers, which may also be unset;
    // make both checks before using it as a subscript.
    std::int32_t LoyaltyIndex = 0;
    std::optional<std::string> Action;
    std::optional<Json::JsonAny> ActionParams;
    // This flag and RemainingSpins come from separate keys and nothing here keeps them in step, so
    // a true flag is no proof of a count above 0.
    bool AvilableSpin = false;  // a bought spin is waiting
    std::int32_t RemainingSpins = 0;
    std::optional<StorePackage> PackageInformation;  // the package that sells a spin

    static constexpr Json::JsonKey JsonKeys[] = {{"Configuration", "wheelConfig"},
                                                 {"Slots", "slots"},
                                                 {"LoyaltyMultipliers", "loyaltyMultipliers"},
                                                 {"LoyaltyIndex", "loyaltyLevel"},
                                                 {"Action", "action"},
                                                 {"ActionParams", "actionParams"},
                                                 {"AvilableSpin", "availableSpin"},
                                                 {"RemainingSpins", "remainingSpins"},
                                                 {"PackageInformation", "package"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelInfo, (),
                      (Configuration, Slots, LoyaltyMultipliers, LoyaltyIndex, Action, ActionParams,
                       AvilableSpin, RemainingSpins, PackageInformation))

struct BalanceReward {
    std::int64_t OldBalance = 0;
    std::int64_t NewBalance = 0;

    static constexpr Json::JsonKey JsonKeys[] = {{"OldBalance", "old"}, {"NewBalance", "current"}};
};
BOOST_DESCRIBE_STRUCT(BalanceReward, (), (OldBalance, NewBalance))

// The reply of "getDailyWheelReward".
struct DailyWheelRewardResponse {
    bool Success = false;
    // Separate from Success: the struct allows a successful reply with no balance, so test it
    // before use.
    std::optional<BalanceReward> Balance;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Success", "success"}, {"Balance", "balance"}, {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(DailyWheelRewardResponse, (), (Success, Balance, Token))

// The reply of "getGoldenWheel".
struct FireWheelResponse {
    bool Success = false;
    // The key is wheelInfo, yet the record is FireWheelInfo, not the WheelInfo of the daily wheel,
    // which is read from a key of the same name.
    std::optional<FireWheelInfo> Data;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Success", "success"}, {"Data", "wheelInfo"}, {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelResponse, (), (Success, Data, Token))

// One fire-wheel spin as the gateway decided it. SlotIndex counts from 1: the wheel stops on its
// zero-based slot SlotIndex - 1.
struct FireWheelSpinInfo {
    std::optional<std::string> CustomerID;
    std::int64_t CoinsWon = 0;
    // A SlotIndex of 3 stops the wheel on zero-based slot 2. The default 0 would give -1, so check
    // that the value lies between 1 and the number of slots before subtracting and indexing.
    std::int32_t SlotIndex = 0;
    std::int64_t TotalWon = 0;
    float LoyaltyMultiplier = 0;
    std::int32_t LoyaltyMultiplierIndex = 0;
    std::int64_t LoyaltyBonusToWin = 0;
    std::int64_t PointsToNextLevel = 0;

    static constexpr Json::JsonKey JsonKeys[] = {{"CustomerID", "cid"},
                                                 {"CoinsWon", "coins"},
                                                 {"SlotIndex", "slotIndex"},
                                                 {"TotalWon", "totalCoins"},
                                                 {"LoyaltyMultiplier", "loyaltyMultiplier"},
                                                 {"LoyaltyMultiplierIndex", "loyaltyLevel"},
                                                 {"LoyaltyBonusToWin", "loyaltyBonus"},
                                                 {"PointsToNextLevel", "pointsToNextLevel"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelSpinInfo, (),
                      (CustomerID, CoinsWon, SlotIndex, TotalWon, LoyaltyMultiplier, LoyaltyMultiplierIndex,
                       LoyaltyBonusToWin, PointsToNextLevel))

// The reply of "getGoldenWheelAvailableSpin".
struct FireWheelResultResponse {
    bool Success = false;
    std::optional<FireWheelSpinInfo> Data;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Success", "success"}, {"Data", "spin"}, {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelResultResponse, (), (Success, Data, Token))

// The reply of "collectGoldenWheelSpin".
struct FireWheelRewardResponse {
    // The flags are separate, with no rule here that Success implies the rest. A caller that needs
    // to know whether the balance changed must look at IsBalanceUpdated itself.
    bool Success = false;
    bool IsBalanceUpdated = false;
    bool IsGameServerUpdated = false;
    bool IsRedeemed = false;
    // A double holds whole numbers exactly up to 9,007,199,254,740,992, far beyond a float's
    // 16,777,216; convert with rounding where an integer is needed.
    double CoinsAwarded = 0;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {{"Success", "success"},
                                                 {"IsBalanceUpdated", "isBalanceUpdated"},
                                                 {"IsGameServerUpdated", "isGameServerUpdated"},
                                                 {"IsRedeemed", "isRedeemed"},
                                                 {"CoinsAwarded", "coins"},
                                                 {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(FireWheelRewardResponse, (),
                      (Success, IsBalanceUpdated, IsGameServerUpdated, IsRedeemed, CoinsAwarded, Token))

// Records of the same family that nothing builds, sends or reads.
struct Reward {
    // Repeats the fields of DailyWheel without Message, TimeLeft, ReutrnDayCount and DailyBonus,
    // so it holds a result but cannot tell whether a wheel is available.
    std::optional<std::string> CustomerId;
    std::int32_t Coins = 0;
    std::int32_t CoinSlotIndex = 0;
    std::int32_t TotalCoins = 0;
    std::optional<std::string> Date;
    float GemMultiplier = 0;
    std::int32_t GemIndex = 0;
    std::int32_t GemToNextLevel = 0;
    std::int32_t GemBonus = 0;
    std::int32_t Gems = 0;
    std::int32_t PlayerGems = 0;
    std::int32_t GemSlotIndex = 0;
    float LoyalityMultiplyer = 0;
    std::int32_t LoyalityMultiplyerIndex = 0;
    std::int32_t LoyaltyBonus = 0;
    std::int32_t PointsToNextLevel = 0;
    std::int32_t FriendsCount = 0;
    std::int32_t FriendsBonus = 0;
    std::int32_t LikesBonus = 0;
    std::optional<Api::WheelInfo> WheelInfo;

    // Not interchangeable with the table of DailyWheel: the keys here are gemIndex,
    // loyalityMultiplyer and loyalityMultiplyerIndex, where DailyWheel has gemMultiplierIndex,
    // loyaltyMultiplier and loyaltyMultiplierIndex. Ignoring letter case does not make them equal.
    static constexpr Json::JsonKey JsonKeys[] = {{"CustomerId", "cid"},
                                                 {"Coins", "coins"},
                                                 {"CoinSlotIndex", "coinSlotIndex"},
                                                 {"TotalCoins", "totalCoins"},
                                                 {"Date", "date"},
                                                 {"GemMultiplier", "gemMultiplier"},
                                                 {"GemIndex", "gemIndex"},
                                                 {"GemToNextLevel", "gemsToNextBreakpoint"},
                                                 {"GemBonus", "gemBonus"},
                                                 {"Gems", "gems"},
                                                 {"PlayerGems", "playerGems"},
                                                 {"GemSlotIndex", "gemSlotIndex"},
                                                 {"LoyalityMultiplyer", "loyalityMultiplyer"},
                                                 {"LoyalityMultiplyerIndex", "loyalityMultiplyerIndex"},
                                                 {"LoyaltyBonus", "loyaltyBonus"},
                                                 {"PointsToNextLevel", "pointsToNextLevel"},
                                                 {"FriendsCount", "friendsCount"},
                                                 {"FriendsBonus", "friendsBonus"},
                                                 {"LikesBonus", "likesBonus"},
                                                 {"WheelInfo", "wheelInfo"}};
};
BOOST_DESCRIBE_STRUCT(Reward, (),
                      (CustomerId, Coins, CoinSlotIndex, TotalCoins, Date, GemMultiplier, GemIndex,
                       GemToNextLevel, GemBonus, Gems, PlayerGems, GemSlotIndex, LoyalityMultiplyer,
                       LoyalityMultiplyerIndex, LoyaltyBonus, PointsToNextLevel, FriendsCount, FriendsBonus,
                       LikesBonus, WheelInfo))

struct DailyWheelResponse {
    bool Success = false;
    // Qualified for the same reason as WheelInfo in DailyWheel: the field and its type share the
    // name Reward.
    std::optional<Api::Reward> Reward;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Success", "success"}, {"Reward", "reward"}, {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(DailyWheelResponse, (), (Success, Reward, Token))

struct DailyWheelAvalabilityResponse {
    // The key is Success with a capital; ReadReply matches the exact spelling first and then
    // ignores letter case, so success fits it too.
    bool Avilable = false;
    std::optional<std::string> Token;
    std::optional<std::string> SwfDailyWheelLink;
    std::optional<std::string> Message;
    std::int32_t TimeToDaily = 0;

    static constexpr Json::JsonKey JsonKeys[] = {{"Avilable", "Success"},
                                                 {"Token", "_token"},
                                                 {"SwfDailyWheelLink", "dailyWheelSWFURL"},
                                                 {"TimeToDaily", "timeLeft"}};
};
// Message is listed here but has no pair in JsonKeys. A field left out of this list would still
// compile, yet reflection would pass over it.
BOOST_DESCRIBE_STRUCT(DailyWheelAvalabilityResponse, (),
                      (Avilable, Token, SwfDailyWheelLink, Message, TimeToDaily))

}  // namespace Quimbel::Api
