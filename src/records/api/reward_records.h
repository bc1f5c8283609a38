/*
 * Maps the JSON of reward replies onto plain structs, so callers work with typed fields instead of
 * key lookups. ReadReply can take such a struct as its T: JsonKeys pairs a field's name with the
 * key the gateway writes, and BOOST_DESCRIBE_STRUCT lists the fields that reflection can see. A
 * field therefore lives in up to three places that must agree: the declaration, the key table and
 * the describe list. Nested records such as SmartLinkBonus stand above the reply that holds them,
 * because std::optional needs a complete type. Judging success and checking for unset values is
 * left to the caller.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/decimal.h"
#include "records/api/api_enums.h"
#include "records/api/base_response.h"
#include "records/api/campaign_records.h"
#include "records/api/offer_records.h"
#include "records/json/record_traits.h"

// The replies of collecting campaign, personal-offer, bonus-link and smart-link rewards, and of the
// e-mail subscription. A reply key "message" or "Message" fills the envelope's Message unless the
// record has one of its own.
namespace Quimbel::Api {

// The reply of "collectCampaignBonus": success when the envelope's Message is empty.
struct CollectCampaignBonusResponse : BaseResponse {
    bool Collect = false;
    bool Record = false;
    std::optional<std::string> GameServers;
    float CoinsAmount = 0;
    // The type is written Api::CoinType because the field has the same name: inside the struct a
    // plain CoinType would change its meaning once the field is declared, which the language
    // forbids. The braces give it the zero value.
    Api::CoinType CoinType{};
    // A float holds whole numbers exactly up to 16,777,216; above that neighbours merge, so
    // 16,777,217 is kept as 16,777,216. Do not compare these totals with exact balances for
    // equality.
    float TotalCoins = 0;
    float TotalLuckyCoins = 0;
    std::optional<std::string> Token;
    std::optional<std::string> ErrorMessage;

    // Ignoring letter case does not bridge an underscore: coinsAmount would not match
    // coins_amount, while COINS_AMOUNT would. ErrorMessage has no pair here, so this table ties it
    // to no key.
    static constexpr Json::JsonKey JsonKeys[] = {{"Collect", "collect"},
                                                 {"Record", "record"},
                                                 {"GameServers", "game_servers"},
                                                 {"CoinsAmount", "coins_amount"},
                                                 {"CoinType", "coinType"},
                                                 {"TotalCoins", "total_coins_amount"},
                                                 {"TotalLuckyCoins", "total_lucky_coins_amount"},
                                                 {"Token", "_token"}};
};
// The second argument names the base, which lets reflection go on to the envelope's own described
// fields. JsonKeys is not listed and so does not count as data of the record.
BOOST_DESCRIBE_STRUCT(CollectCampaignBonusResponse, (BaseResponse),
                      (Collect, Record, GameServers, CoinsAmount, CoinType, TotalCoins, TotalLuckyCoins,
                       Token, ErrorMessage))

// The reply of "collectPersonalOfferBonus".
struct CollectPersonalOfferResponse : BaseResponse {
    // The balance is a 64-bit integer here, unlike the float TotalCoins of
    // CollectCampaignBonusResponse, so large totals keep their last digit.
    std::int64_t TotalCoinsAmount = 0;
    float CoinsAmount = 0;
    std::optional<std::string> Token;
    std::optional<std::string> ErrorMessage;

    static constexpr Json::JsonKey JsonKeys[] = {{"TotalCoinsAmount", "total_coins_amount"},
                                                 {"CoinsAmount", "coins_amount"},
                                                 {"Token", "_token"},
                                                 {"ErrorMessage", "_tokenError"}};
};
BOOST_DESCRIBE_STRUCT(CollectPersonalOfferResponse, (BaseResponse),
                      (TotalCoinsAmount, CoinsAmount, Token, ErrorMessage))

// The reply of "collectBonusLink".
struct SpecialOfferBonusResponse : BaseResponse {
    std::optional<std::string> CoinsSuccess;
    std::optional<std::string> GameServerSuccess;
    std::int64_t TotalCoinsAmount = 0;
    // Text here, though the same key gives a float in the two records above; convert it, and allow
    // for an unset value, before doing arithmetic.
    std::optional<std::string> CoinsAmount;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {{"CoinsSuccess", "coins"},
                                                 {"GameServerSuccess", "game_servers"},
                                                 {"TotalCoinsAmount", "total_coins_amount"},
                                                 {"CoinsAmount", "coins_amount"},
                                                 {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(SpecialOfferBonusResponse, (BaseResponse),
                      (CoinsSuccess, GameServerSuccess, TotalCoinsAmount, CoinsAmount, Token))

// The reward of a smart link.
struct SmartLinkBonus {
    // The Decimal fields have no initializers: a new record relies on Decimal's own default, while
    // the built-in types below need theirs to start from a definite value.
    Decimal CurrencyAmount;
    Decimal CurrencyBase;
    CoinType CurrencyType{};
    bool IsLoyaltyMultiplier = false;
    Decimal LoyaltyBonus;  // the coins before the VIP boost
    std::int32_t LoyaltyMultiplier = 0;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"CurrencyAmount", "currencyAmount"}, {"CurrencyBase", "currencyBase"},
        {"CurrencyType", "currencyType"},     {"IsLoyaltyMultiplier", "isLoyaltyMultiplier"},
        {"LoyaltyBonus", "loyaltyBonus"},     {"LoyaltyMultiplier", "loyaltyMultiplier"}};
};
BOOST_DESCRIBE_STRUCT(SmartLinkBonus, (),
                      (CurrencyAmount, CurrencyBase, CurrencyType, IsLoyaltyMultiplier, LoyaltyBonus,
                       LoyaltyMultiplier))

struct SmartLinkBalance {
    Decimal OldBalance;
    Decimal CurrentBalance;

    static constexpr Json::JsonKey JsonKeys[] = {{"OldBalance", "old"}, {"CurrentBalance", "current"}};
};
BOOST_DESCRIBE_STRUCT(SmartLinkBalance, (), (OldBalance, CurrentBalance))

// The reply of "collectSmartBonusLink": a bonus when it was collected, else why not.
struct CollectSmartLinkResponse : BaseResponse {
    bool Success = false;
    // The spelling is repeated in JsonKeys and in the describe list, with invalid as the key on
    // the wire; rename the field in all three places together and leave the key alone.
    bool Inavlid = false;
    bool Claimed = false;  // already used by this player
    bool Expired = false;
    std::optional<std::string> ExpiredDate;  // as the gateway writes it
    // Both nested records may be unset whatever Success says, since nothing here ties them
    // together. Test each before use: reading through an empty std::optional with * or -> is
    // undefined.
    std::optional<SmartLinkBonus> BonusModel;
    std::optional<SmartLinkBalance> BalanceModel;
    std::optional<std::string> Token;
    std::optional<std::string> ErrorMessage;

    static constexpr Json::JsonKey JsonKeys[] = {{"Success", "success"},         {"Inavlid", "invalid"},
                                                 {"Claimed", "claimed"},         {"Expired", "expired"},
                                                 {"ExpiredDate", "expire_date"}, {"BonusModel", "bonus"},
                                                 {"BalanceModel", "balance"},    {"Token", "_token"},
                                                 {"ErrorMessage", "_tokenError"}};
};
BOOST_DESCRIBE_STRUCT(CollectSmartLinkResponse, (BaseResponse),
                      (Success, Inavlid, Claimed, Expired, ExpiredDate, BonusModel, BalanceModel, Token,
                       ErrorMessage))

// The reply of "subscribeEmailCampaign"; its Message is its own.
struct EmailSubscriptionResponse : BaseResponse {
    bool ResponseSuccess = false;
    bool IsSubscribed = false;
    bool IsStored = false;
    bool IsRedeemed = false;
    std::optional<std::string> Token;
    std::optional<std::string> Type;
    // Hides the Message of BaseResponse. Code that holds this reply through a BaseResponse
    // reference sees the envelope's field, not this one.
    std::optional<std::string> Message;

    static constexpr Json::JsonKey JsonKeys[] = {{"ResponseSuccess", "success"},
                                                 {"IsSubscribed", "isSubscribed"},
                                                 {"IsStored", "isStored"},
                                                 {"IsRedeemed", "isRedeemed"},
                                                 {"Token", "_token"},
                                                 {"Type", "type"},
                                                 {"Message", "message"}};
};
BOOST_DESCRIBE_STRUCT(EmailSubscriptionResponse, (BaseResponse),
                      (ResponseSuccess, IsSubscribed, IsStored, IsRedeemed, Token, Type, Message))

// Records of the same family that nothing builds, sends or reads.
struct BonusLinkResponse {
    // Shares five keys with SpecialOfferBonusResponse but reads both amounts as double, has no
    // envelope, and so carries its own Message.
    std::optional<std::string> CoinsStatus;
    std::optional<std::string> GameServersStatus;
    double TotalCoinsAmount = 0;
    double CoinsAmount = 0;
    std::optional<std::string> Token;
    std::optional<std::string> Message;
    std::optional<std::string> TokenError;

    static constexpr Json::JsonKey JsonKeys[] = {{"CoinsStatus", "coins"},
                                                 {"GameServersStatus", "game_servers"},
                                                 {"TotalCoinsAmount", "total_coins_amount"},
                                                 {"CoinsAmount", "coins_amount"},
                                                 {"Token", "_token"},
                                                 {"Message", "message"},
                                                 {"TokenError", "_tokenError"}};
};
BOOST_DESCRIBE_STRUCT(BonusLinkResponse, (),
                      (CoinsStatus, GameServersStatus, TotalCoinsAmount, CoinsAmount, Token, Message,
                       TokenError))

struct BranchRewardResponse : BaseResponse {
    bool Success = false;
    std::optional<std::string> Token;
    std::optional<BonusLinkData> BonusLink;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Success", "success"}, {"Token", "_token"}, {"BonusLink", "bonus"}};
};
BOOST_DESCRIBE_STRUCT(BranchRewardResponse, (BaseResponse), (Success, Token, BonusLink))

struct CampaignListResponse : BaseResponse {
    // An unset list and an empty one are different states: the first has no vector at all, so test
    // the optional before looping.
    std::optional<std::vector<CampaignData>> CampaginsList;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {{"CampaginsList", "campaigns"}, {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(CampaignListResponse, (BaseResponse), (CampaginsList, Token))

}  // namespace Quimbel::Api
