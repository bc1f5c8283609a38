/*
 * Describes the coin store's data as plain structs for the JSON reader: the store page with its
 * packages and bonus, and the replies to collecting the bonus and to verifying a payment. Small
 * records come first and are held by the larger ones, as Win sits in Bonus and Bonus in
 * StoreResposne. JsonKeys translates between field names and gateway keys, and
 * BOOST_DESCRIBE_STRUCT exposes the fields to reflection, so a renamed field must be changed in
 * both. Only the structs derived from BaseResponse carry the envelope; the others stand alone.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/decimal.h"
#include "records/api/api_enums.h"
#include "records/api/base_response.h"
#include "records/api/campaign_records.h"
#include "records/json/json_value.h"
#include "records/json/record_traits.h"

// The coin store, its bonus, and purchase verification.
namespace Quimbel::Api {

// The win part of a Bonus, held there as WinData. Multiplier is text while Total and Coins are
// integers, so it must be converted before it can be multiplied with them.
struct Win {
    std::int32_t Total = 0;
    std::int32_t Coins = 0;
    std::optional<std::string> Multiplier;  // decimal text
    std::int32_t MultiplierIndex = 0;       // the bonus ball that carries it

    static constexpr Json::JsonKey JsonKeys[] = {{"Total", "total"},
                                                 {"Coins", "coins"},
                                                 {"Multiplier", "multiplier"},
                                                 {"MultiplierIndex", "multiplierIndex"}};
};
BOOST_DESCRIBE_STRUCT(Win, (), (Total, Coins, Multiplier, MultiplierIndex))

// The store bonus. Cooldown 0 means it can be collected now; both times are seconds.
struct Bonus {
    std::optional<Win> WinData;
    std::optional<std::vector<std::int32_t>> Multipliers;
    // 0 is also the default, so a Bonus that was never filled looks ready to collect; check that
    // BonusData is set before reading it. A Cooldown of 90 means a minute and a half.
    std::int32_t Cooldown = 0;
    std::int32_t CooldownDuration = 0;

    static constexpr Json::JsonKey JsonKeys[] = {{"WinData", "win"},
                                                 {"Multipliers", "multipliers"},
                                                 {"Cooldown", "cooldown"},
                                                 {"CooldownDuration", "cooldownDuration"}};
};
BOOST_DESCRIBE_STRUCT(Bonus, (), (WinData, Multipliers, Cooldown, CooldownDuration))

// The reply of "getStore".
struct StoreResposne {
    std::optional<std::vector<StorePackage>> Packages;
    std::optional<Bonus> BonusData;
    std::int32_t Level = 0;
    double UserLoyalityPoints = 0;
    double UserRequredLoyalityPoints = 0;
    // Starts at 0, not at the neutral 1: applying an unfilled multiplier to 5,000 coins would give
    // 0.
    float StoreMultiplier = 0;
    std::optional<std::string> Token;
    std::optional<std::string> BackgroundLink;
    std::optional<std::vector<CampaignData>> CloseStoreOffers;
    bool BingoBonanzaActive = false;

    // The keys mix styles, such as points_to_next beside closeStoreOffers. Matching without letter
    // case does not bridge an underscore, so bingoBonanzaActive is not the same key as
    // bingo_bonanza_active.
    static constexpr Json::JsonKey JsonKeys[] = {{"Packages", "packages"},
                                                 {"BonusData", "bonus"},
                                                 {"Level", "level"},
                                                 {"UserLoyalityPoints", "points"},
                                                 {"UserRequredLoyalityPoints", "points_to_next"},
                                                 {"StoreMultiplier", "multiplier"},
                                                 {"Token", "_token"},
                                                 {"BackgroundLink", "_backgroundLink"},
                                                 {"CloseStoreOffers", "closeStoreOffers"},
                                                 {"BingoBonanzaActive", "bingo_bonanza_active"}};
};
// The empty parentheses say that there is no base: this reply has no envelope, so unlike
// BonusBingoResponse it offers no Message to test.
BOOST_DESCRIBE_STRUCT(StoreResposne, (),
                      (Packages, BonusData, Level, UserLoyalityPoints, UserRequredLoyalityPoints,
                       StoreMultiplier, Token, BackgroundLink, CloseStoreOffers, BingoBonanzaActive))

// The reply of "collectBingoBonus".
struct BonusBingoResponse : BaseResponse {
    std::optional<std::string> UpdateCoinStatus;
    std::optional<std::string> UpdateGameStatus;
    std::optional<std::string> UpdateRecordStatus;
    std::int64_t CoinsCollected = 0;
    std::int64_t NewUserBalance = 0;
    std::optional<std::string> Token;

    // The key coins fills the status text UpdateCoinStatus; the numbers come from coins_amount,
    // the coins collected, and total_coins_amount, the new balance.
    static constexpr Json::JsonKey JsonKeys[] = {{"UpdateCoinStatus", "coins"},
                                                 {"UpdateGameStatus", "game_servers"},
                                                 {"UpdateRecordStatus", "recordCollect"},
                                                 {"CoinsCollected", "coins_amount"},
                                                 {"NewUserBalance", "total_coins_amount"},
                                                 {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(BonusBingoResponse, (BaseResponse),
                      (UpdateCoinStatus, UpdateGameStatus, UpdateRecordStatus, CoinsCollected, NewUserBalance,
                       Token))

// The reply of "verifyPayment".
struct VerificationPaymentResposne {
    std::optional<std::string> PurchaseStatus;
    std::optional<std::string> CoinsStatus;
    std::optional<std::string> GameServerStatus;
    std::optional<std::string> Token;
    // Coin figures are floats: above 16,777,216 a float steps by 2 and above 33,554,432 by 4, so a
    // total of 20,000,001 is kept as 20,000,000. They suit display rather than exact bookkeeping.
    float CoinRecived = 0;
    float CoinsTotal = 0;
    std::optional<std::string> LoyaltyStatus;
    float LotyaltyPointsRecived = 0;
    float LoyaltyPointsTotal = 0;
    bool IsFirstDeposit = false;

    // Three keys look alike: loyalty_points is the status text, loyalty_points_amount the points
    // received and total_loyalty_points_amount the total. Swapping the first with either of the
    // others would pair text with a float.
    static constexpr Json::JsonKey JsonKeys[] = {{"PurchaseStatus", "purchase"},
                                                 {"CoinsStatus", "coins"},
                                                 {"GameServerStatus", "game_servers"},
                                                 {"Token", "_token"},
                                                 {"CoinRecived", "coins_amount"},
                                                 {"CoinsTotal", "total_coins_amount"},
                                                 {"LoyaltyStatus", "loyalty_points"},
                                                 {"LotyaltyPointsRecived", "loyalty_points_amount"},
                                                 {"LoyaltyPointsTotal", "total_loyalty_points_amount"},
                                                 {"IsFirstDeposit", "is_first_payment"}};
};
BOOST_DESCRIBE_STRUCT(VerificationPaymentResposne, (),
                      (PurchaseStatus, CoinsStatus, GameServerStatus, Token, CoinRecived, CoinsTotal,
                       LoyaltyStatus, LotyaltyPointsRecived, LoyaltyPointsTotal, IsFirstDeposit))

// Records of the same family that nothing builds, sends or reads.
struct ReceiptData {
    // There is no JsonKeys table: the fields are themselves spelled in lower camel case, and no
    // pair translates them.
    std::optional<std::string> productId;
    std::optional<std::string> packageName;
    std::optional<std::string> orderId;
    std::optional<std::string> purchaseToken;
};
BOOST_DESCRIBE_STRUCT(ReceiptData, (), (productId, packageName, orderId, purchaseToken))

struct MyGooglePlayReceipt {
    // Api:: is needed because the field and its type share a name; a plain ReceiptData would
    // change meaning inside the struct. The receipt itself sits one level down, under the key
    // json.
    std::optional<Api::ReceiptData> ReceiptData;

    static constexpr Json::JsonKey JsonKeys[] = {{"ReceiptData", "json"}};
};
BOOST_DESCRIBE_STRUCT(MyGooglePlayReceipt, (), (ReceiptData))

struct Offer {
    float Price = 0;
    std::int64_t Coins = 0;
    std::int64_t LoyaltyPoints = 0;
    CoinType CoinTypeIndicator{};
    std::int64_t Duration = 0;
    std::optional<std::string> Action;
    // Held as JsonAny instead of a record, so this struct lays down no fields for the parameters;
    // code that handles Action has to look at what is inside.
    std::optional<Json::JsonAny> ActionParamaters;
    std::optional<std::string> PackageName;

    static constexpr Json::JsonKey JsonKeys[] = {{"Price", "priceNew"},
                                                 {"Coins", "coinsNew"},
                                                 {"LoyaltyPoints", "lpNew"},
                                                 {"CoinTypeIndicator", "coinType"},
                                                 {"Duration", "time"},
                                                 {"Action", "actions"},
                                                 {"ActionParamaters", "actionParams"},
                                                 {"PackageName", "name"}};
};
BOOST_DESCRIBE_STRUCT(Offer, (),
                      (Price, Coins, LoyaltyPoints, CoinTypeIndicator, Duration, Action, ActionParamaters,
                       PackageName))

struct TextFields {
    // Each text is optional on its own, so a caller can tell one that is unset from one that is
    // empty.
    std::optional<std::string> Title;
    std::optional<std::string> SubTitle;
    std::optional<std::string> MiddleText;
    std::optional<std::string> BottomText;

    static constexpr Json::JsonKey JsonKeys[] = {{"Title", "title"},
                                                 {"SubTitle", "subTitle"},
                                                 {"MiddleText", "middleText"},
                                                 {"BottomText", "bottomText"}};
};
BOOST_DESCRIBE_STRUCT(TextFields, (), (Title, SubTitle, MiddleText, BottomText))

struct PackageDataResponse : BaseResponse {
    bool PackageSuccess = false;
    // A list, although its key offer is singular. Unset and empty are separate states, so test the
    // optional before looping.
    std::optional<std::vector<Offer>> OfferData;
    std::optional<TextFields> PackageTextFields;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {{"PackageSuccess", "success"},
                                                 {"OfferData", "offer"},
                                                 {"PackageTextFields", "fields"},
                                                 {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(PackageDataResponse, (BaseResponse),
                      (PackageSuccess, OfferData, PackageTextFields, Token))

}  // namespace Quimbel::Api
