#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/api/campaign_records.h"
#include "records/bus_payload.h"
#include "records/json/record_traits.h"

// The VIP club's lobby banners and daily bonus game, its replies, and the lobby promo box.
namespace Quimbel::Api {

// Interval is the rotation interval; the VIP club lobby uses a tenth of it.
struct BannerData {
    std::optional<std::string> Name;
    std::int32_t Interval = 0;
    std::optional<std::string> Location;
    std::optional<std::string> Position;
    std::optional<std::vector<DeepLink>> DeepLinks;
    std::optional<std::string> StartDate;
    std::optional<std::string> EndDate;

    static constexpr Json::JsonKey JsonKeys[] = {{"Name", "name"},           {"Interval", "interval"},
                                                 {"Location", "location"},   {"Position", "position"},
                                                 {"DeepLinks", "deepLinks"}, {"StartDate", "start_date"},
                                                 {"EndDate", "end_date"}};
};
BOOST_DESCRIBE_STRUCT(BannerData, (), (Name, Interval, Location, Position, DeepLinks, StartDate, EndDate))

struct Banners {
    std::optional<BannerData> LeftBanner;
    std::optional<BannerData> RightBanner;

    static constexpr Json::JsonKey JsonKeys[] = {{"LeftBanner", "left"}, {"RightBanner", "right"}};
};
BOOST_DESCRIBE_STRUCT(Banners, (), (LeftBanner, RightBanner))

// A Win adds its value to the coins won, a Multiplier to the multiplier sum; a Loss ends the game.
enum class BonusGameItemType { Win = 0, Multiplier = 1, Loss = 2 };
BOOST_DESCRIBE_ENUM(BonusGameItemType, Win, Multiplier, Loss)

struct BonusGameItem {
    BonusGameItemType Type = BonusGameItemType::Win;
    std::int32_t Value = 0;

    static constexpr Json::JsonKey JsonKeys[] = {{"Type", "type"}, {"Value", "value"}};
};
BOOST_DESCRIBE_STRUCT(BonusGameItem, (), (Type, Value))

// The VIP club's daily pick game, decided by the server: Hits are revealed one per pick, in order.
struct DailyBonusGame {
    std::int32_t Size = 0;
    std::int32_t Multiplier = 0;
    std::optional<std::vector<BonusGameItem>> Hits;
    std::optional<std::vector<BonusGameItem>> Misses;
    std::int32_t CoinsWon = 0;
    std::int32_t TotalMultipliers = 0;
    std::int32_t TotalCoins = 0;
    bool Success = false;
    std::optional<std::string> Message;
    float TimeLeft = 0;
    std::optional<std::string> FeatureType;

    static constexpr Json::JsonKey JsonKeys[] = {{"Size", "size"},
                                                 {"Multiplier", "multiplier"},
                                                 {"Hits", "hits"},
                                                 {"Misses", "misses"},
                                                 {"CoinsWon", "coinsWon"},
                                                 {"TotalMultipliers", "totalMultipliers"},
                                                 {"TotalCoins", "totalCoins"},
                                                 {"Success", "success"},
                                                 {"Message", "message"},
                                                 {"TimeLeft", "timeLeft"},
                                                 {"FeatureType", "featureType"}};
};
BOOST_DESCRIBE_STRUCT(DailyBonusGame, (),
                      (Size, Multiplier, Hits, Misses, CoinsWon, TotalMultipliers, TotalCoins, Success,
                       Message, TimeLeft, FeatureType))

// The reply of the VIP club request; it also travels on the bus.
struct GemClubVo : ::Quimbel::BasePayload {
    std::optional<std::vector<CampaignData>> Campaigns;
    bool IsSuccess = false;
    std::optional<Api::Banners> Banners;
    std::optional<Api::DailyBonusGame> DailyBonusGame;
    std::optional<std::string> GateToken;

    static constexpr Json::JsonKey JsonKeys[] = {{"Campaigns", "campaign"},
                                                 {"IsSuccess", "success"},
                                                 {"Banners", "banners"},
                                                 {"DailyBonusGame", "diamondsBonus"},
                                                 {"GateToken", "gate_token"}};
};
BOOST_DESCRIBE_STRUCT(GemClubVo, (), (Campaigns, IsSuccess, Banners, DailyBonusGame, GateToken))

// The reply of "collectDiamondsBonus"; it also travels on the bus.
struct GemClubCollectBonusGameVo : ::Quimbel::BasePayload {
    bool Success = false;
    bool IsBalanceUpdated = false;
    bool IsGameServerUpdated = false;
    bool IsRedeemed = false;
    std::int64_t Coins = 0;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {{"Success", "success"},
                                                 {"IsBalanceUpdated", "isBalanceUpdated"},
                                                 {"IsGameServerUpdated", "isGameServerUpdated"},
                                                 {"IsRedeemed", "isRedeemed"},
                                                 {"Coins", "coins"},
                                                 {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(GemClubCollectBonusGameVo, (),
                      (Success, IsBalanceUpdated, IsGameServerUpdated, IsRedeemed, Coins, Token))

// A lobby promo banner: Type is its kind (and its analytics value), Link what a tap opens.
struct LobbyPromoBoxData {
    std::optional<std::string> Type;
    std::optional<std::string> Link;
    std::optional<std::string> ImageUrl;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Type", "promo_type"}, {"Link", "link"}, {"ImageUrl", "image"}};
};
BOOST_DESCRIBE_STRUCT(LobbyPromoBoxData, (), (Type, Link, ImageUrl))

// The reply of "promoBox".
struct PromoBoxVO : ::Quimbel::BasePayload {
    std::optional<std::vector<LobbyPromoBoxData>> LobbyPromoBoxList;
    std::optional<std::string> GateToken;

    static constexpr Json::JsonKey JsonKeys[] = {{"LobbyPromoBoxList", "lobbyPromoBoxList"},
                                                 {"GateToken", "gate_token"}};
};
BOOST_DESCRIBE_STRUCT(PromoBoxVO, (), (LobbyPromoBoxList, GateToken))

}  // namespace Quimbel::Api
