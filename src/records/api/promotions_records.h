#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/api/base_response.h"
#include "records/api/campaign_records.h"
#include "records/api/offer_records.h"
#include "records/api/store_records.h"
#include "records/api/wheel_records.h"
#include "records/bus_payload.h"
#include "records/json/record_traits.h"

// The replies that set up the lobby: the machine list, the promotions and what's hot.
namespace Quimbel::Api {

enum class MachineStatus { Disabled = 0, Active = 1 };
BOOST_DESCRIBE_ENUM(MachineStatus, Disabled, Active)

// The ribbon on a machine's lobby icon.
enum class MachineLable { none = 0, featured = 1, on_fire = 2, promotion = 3, new_label = 4 };
BOOST_DESCRIBE_ENUM(MachineLable, none, featured, on_fire, promotion, new_label)

// Which players see a machine: by the last digit of the customer id. There is no member 0.
enum class UserIdFilterType { All = 1, Even = 2, Odd = 3 };
BOOST_DESCRIBE_ENUM(UserIdFilterType, All, Even, Odd)

// One slot machine of the lobby. Name is the client name, the address of its content and scene;
// ServerName the room's name on the game server.
struct LobbyMachine {
    std::optional<std::string> Name;
    std::optional<std::string> ServerName;
    std::int32_t Order = 0;  // lobby position, ascending
    MachineStatus Status = MachineStatus::Disabled;
    bool IsElimination = false;
    std::optional<std::string> AssetUrl;
    MachineLable Label = MachineLable::none;
    std::int32_t UnlockLevel = 0;
    bool IsVoiceChat = false;
    bool IsTest = false;
    UserIdFilterType UserFilterType{};

    static constexpr Json::JsonKey JsonKeys[] = {{"Name", "name"},
                                                 {"ServerName", "server_name"},
                                                 {"Order", "order"},
                                                 {"Status", "isActive"},
                                                 {"IsElimination", "isElimination"},
                                                 {"AssetUrl", "asset"},
                                                 {"Label", "label"},
                                                 {"UnlockLevel", "unlockLevel"},
                                                 {"IsVoiceChat", "isVoiceChat"},
                                                 {"IsTest", "in_test_mode"},
                                                 {"UserFilterType", "view_for_users_group"}};
};
BOOST_DESCRIBE_STRUCT(LobbyMachine, (),
                      (Name, ServerName, Order, Status, IsElimination, AssetUrl, Label, UnlockLevel,
                       IsVoiceChat, IsTest, UserFilterType))

// A machine as a lobby view holds it; never on the wire.
struct LobbyMachineVo {
    std::optional<std::string> Name;
    std::int32_t Order = 0;
    MachineStatus Status = MachineStatus::Disabled;
    MachineLable Label = MachineLable::none;
    std::shared_ptr<Texture> Image;
};

// The reply of "getMachineList".
struct MachineListResponse : BaseResponse {
    std::optional<std::vector<LobbyMachine>> LobbyMachinesList;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {{"LobbyMachinesList", "machines"}, {"Token", "gate_token"}};
};
BOOST_DESCRIBE_STRUCT(MachineListResponse, (BaseResponse), (LobbyMachinesList, Token))

// The reply of the promotions request.
struct PromotionsResponse : BaseResponse {
    std::optional<Api::SmartBonusLink> SmartBonusLink;
    std::optional<std::vector<Api::PersonalOffer>> PersonalOffer;
    std::optional<Api::DailyWheel> DailyWheel;
    std::optional<FireWheelInfo> FireWheel;
    std::optional<std::vector<CampaignData>> CampaginsList;
    std::optional<BonusLinkData> BonusLink;
    std::optional<std::string> Token;
    std::optional<Api::LoyaltyParams> LoyaltyParams;
    std::optional<std::vector<LobbyMachine>> LobbyMachinesList;
    std::optional<std::string> LobbyBackground;
    std::optional<std::string> StoreBackground;
    std::optional<Bonus> StoreBonusData;
    std::optional<std::vector<StorePackage>> StorePackagesData;
    bool ShowMergeOffer = false;  // offer a guest to link a social account

    static constexpr Json::JsonKey JsonKeys[] = {{"SmartBonusLink", "smartBonusLink"},
                                                 {"PersonalOffer", "personalOffer"},
                                                 {"DailyWheel", "dailyWheel"},
                                                 {"FireWheel", "goldenWheel"},
                                                 {"CampaginsList", "campaign"},
                                                 {"BonusLink", "bonusLink"},
                                                 {"Token", "gate_token"},
                                                 {"LoyaltyParams", "loyaltyParams"},
                                                 {"LobbyMachinesList", "machines"},
                                                 {"LobbyBackground", "lobby_background"},
                                                 {"StoreBackground", "store_background"},
                                                 {"ShowMergeOffer", "provider_popup"}};
};
BOOST_DESCRIBE_STRUCT(PromotionsResponse, (BaseResponse),
                      (SmartBonusLink, PersonalOffer, DailyWheel, FireWheel, CampaginsList, BonusLink, Token,
                       LoyaltyParams, LobbyMachinesList, LobbyBackground, StoreBackground, StoreBonusData,
                       StorePackagesData, ShowMergeOffer))

// The reply of the what's-hot request; it also travels on the bus.
struct WhatsHotVo : ::Quimbel::BasePayload {
    std::optional<std::vector<CampaignData>> Campaigns;
    bool IsSuccess = false;
    std::optional<std::string> GateToken;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Campaigns", "campaign"}, {"IsSuccess", "success"}, {"GateToken", "gate_token"}};
};
BOOST_DESCRIBE_STRUCT(WhatsHotVo, (), (Campaigns, IsSuccess, GateToken))

}  // namespace Quimbel::Api
