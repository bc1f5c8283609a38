/*
 * Holds data only: the offers and VIP figures that PromotionsResponse carries, each as an
 * optional, with the personal offers as a list. SmartBonusLink is built from the configuration and
 * reward records above it, while PersonalOffer reuses the store's package record. Each struct
 * pairs its members with JSON keys and then describes them to Boost.Describe, so adding or
 * renaming a member means editing the struct, the table and the list together.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/decimal.h"
#include "records/api/api_enums.h"
#include "records/api/package_records.h"
#include "records/json/record_traits.h"

// The smart bonus link, personal offers, the bonus link to collect at login, and the VIP data, as the
// promotions reply carries them.
namespace Quimbel::Api {

struct SmartBonusLinkConfig {
    std::optional<std::string> Name;
    std::optional<std::string> code;
    std::int32_t limit = 0;
    std::optional<std::string> Source;
    std::optional<Json::DateTime> StartDate;
    std::optional<Json::DateTime> StartTime;
    // The end is kept as text while the start is a DateTime, so the two cannot be compared until
    // this one has been parsed.
    std::optional<std::string> EndDate;
    std::optional<std::string> EndTime;
    std::optional<std::string> Url;
    std::optional<std::string> Asset;

    // code and limit have no pair here, unlike the other eight members, though the description
    // below lists all ten.
    static constexpr Json::JsonKey JsonKeys[] = {{"Name", "name"},
                                                 {"Source", "qg_source"},
                                                 {"StartDate", "start_date"},
                                                 {"StartTime", "start_time"},
                                                 {"EndDate", "end_date"},
                                                 {"EndTime", "end_time"},
                                                 {"Url", "url"},
                                                 {"Asset", "asset"}};
};
BOOST_DESCRIBE_STRUCT(SmartBonusLinkConfig, (),
                      (Name, code, limit, Source, StartDate, StartTime, EndDate, EndTime, Url, Asset))

// New and old price, coins and loyalty points.
struct SmartBonusLinkReward {
    // The new price, coins and points use the same keys as StorePackage ("priceNew", "coinsNew",
    // "lpNew"); the old values exist only here. Points are Decimal in this record but a 32-bit
    // integer in StorePackage.
    Decimal PriceNew;
    Decimal PriceOld;
    Decimal CoinsNew;
    Decimal CoinsOld;
    Decimal LpNew;
    Decimal LpOld;
    // The empty braces give the value 0, which is neither Coins (1) nor LuckyCoins (2). Code that
    // switches on the currency must expect this third state when the field was never set.
    Api::CoinType CoinType{};
    Decimal Time;
    std::optional<std::string> Name;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"PriceNew", "priceNew"}, {"PriceOld", "priceOld"}, {"CoinsNew", "coinsNew"},
        {"CoinsOld", "coinsOld"}, {"LpNew", "lpNew"},       {"LpOld", "lpOld"},
        {"CoinType", "coinType"}, {"Time", "time"},         {"Name", "name"}};
};
BOOST_DESCRIBE_STRUCT(SmartBonusLinkReward, (),
                      (PriceNew, PriceOld, CoinsNew, CoinsOld, LpNew, LpOld, CoinType, Time, Name))

struct SmartBonusLink {
    bool Success = false;
    std::optional<std::string> BonusCode;
    // Configuration and Reward are separate optionals, and nothing here ties them to Success, so
    // test each one before reading it.
    std::optional<SmartBonusLinkConfig> Configuration;
    std::optional<SmartBonusLinkReward> Reward;

    static constexpr Json::JsonKey JsonKeys[] = {{"Success", "success"},
                                                 {"BonusCode", "bonusCode"},
                                                 {"Configuration", "configuration"},
                                                 {"Reward", "reward"}};
};
BOOST_DESCRIBE_STRUCT(SmartBonusLink, (), (Success, BonusCode, Configuration, Reward))

// One personal offer; the first package is the one offered, and OfferId goes back when it is collected.
struct PersonalOffer {
    std::optional<std::string> Url;
    std::int32_t OfferId = 0;
    // A 64-bit integer here, while the Time of SmartBonusLinkReward is a Decimal.
    std::int64_t Time = 0;
    // The list can be absent or present but empty; check for both before taking the first package.
    std::optional<std::vector<StorePackage>> Packages;

    // Key spelling is not uniform: "offerID" ends in two capitals, unlike the member OfferId.
    static constexpr Json::JsonKey JsonKeys[] = {
        {"Url", "url"}, {"OfferId", "offerID"}, {"Time", "time"}, {"Packages", "packages"}};
};
BOOST_DESCRIBE_STRUCT(PersonalOffer, (), (Url, OfferId, Time, Packages))

// A bonus to collect at login; CurrencyAmount is hundredths of a coin, and 0 means no bonus.
struct BonusLinkData {
    std::int32_t ID = 0;
    std::optional<std::string> Name;
    std::optional<std::string> OperatingSystem;
    std::optional<std::string> Type;
    std::int32_t PriceCents = 0;
    std::optional<std::string> CurrencyType;
    // For example, 2550 is 25.50 coins. The 32-bit limit of 2147483647 is therefore about 21.4
    // million coins, so widen the value before multiplying it.
    std::int32_t CurrencyAmount = 0;
    std::int32_t CurrencyBase = 0;
    std::int32_t VIPPoints = 0;
    std::int32_t FeatureID = 0;  // goes back with the collect request

    // "featureID" is the one key in mixed case; the others are lower case with underscores.
    static constexpr Json::JsonKey JsonKeys[] = {{"ID", "id"},
                                                 {"Name", "name"},
                                                 {"OperatingSystem", "os"},
                                                 {"Type", "type"},
                                                 {"PriceCents", "price_cents"},
                                                 {"CurrencyType", "currency_type"},
                                                 {"CurrencyAmount", "currency_amount"},
                                                 {"CurrencyBase", "currency_base"},
                                                 {"VIPPoints", "vip_points"},
                                                 {"FeatureID", "featureID"}};
};
BOOST_DESCRIBE_STRUCT(BonusLinkData, (),
                      (ID, Name, OperatingSystem, Type, PriceCents, CurrencyType, CurrencyAmount,
                       CurrencyBase, VIPPoints, FeatureID))

// The player's VIP tier and multipliers.
struct LoyaltyParams {
    std::int32_t VipLevel = 0;
    std::optional<std::string> VipLevelName;
    bool IsVip = false;
    // A float holds every whole number exactly only up to 16777216; larger point totals may be
    // rounded.
    float LoyaltyPoints = 0;
    float PointsToNextLevel = 0;
    // The multipliers start at 0, not 1. Applied to 500 coins, a default-built record gives 0
    // rather than 500, so use them only from a record that was filled in.
    float RegularMultiplier = 0;
    float LuckyMultiplier = 0;
    float WheelMultiplier = 0;

    static constexpr Json::JsonKey JsonKeys[] = {{"VipLevel", "level"},
                                                 {"VipLevelName", "levelName"},
                                                 {"IsVip", "isVip"},
                                                 {"LoyaltyPoints", "loyalty_points"},
                                                 {"PointsToNextLevel", "pointsToNext"},
                                                 {"RegularMultiplier", "regularMultiplier"},
                                                 {"LuckyMultiplier", "luckyMultiplier"},
                                                 {"WheelMultiplier", "wheelMultiplier"}};
};
// The order follows the struct, which makes it easy to check that none of the eight members was
// left out.
BOOST_DESCRIBE_STRUCT(LoyaltyParams, (),
                      (VipLevel, VipLevelName, IsVip, LoyaltyPoints, PointsToNextLevel, RegularMultiplier,
                       LuckyMultiplier, WheelMultiplier))

}  // namespace Quimbel::Api
