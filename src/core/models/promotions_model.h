#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/api/campaign_records.h"
#include "records/api/offer_records.h"
#include "records/api/promotions_records.h"
#include "records/api/store_records.h"
#include "records/api/vip_records.h"
#include "records/api/wheel_records.h"

namespace Quimbel {

// The promotion data last received from the gateway. Each property keeps the last value written, also
// across logout; none until the first. Its writers publish what changes.
struct PromotionsModel {
    std::optional<Api::SmartBonusLink> SmartBonusLink;
    std::optional<std::vector<Api::PersonalOffer>> PersonalOffer;
    std::optional<Api::DailyWheel> DailyWheelData;
    std::optional<Api::FireWheelInfo> FireWheelData;
    std::optional<std::vector<Api::CampaignData>> CampaginsList;
    std::optional<Api::BonusLinkData> BonusLink;
    std::optional<Api::LoyaltyParams> LoyaltyParams;
    std::optional<std::vector<Api::LobbyMachine>> LobbyMachinesList;
    std::optional<std::string> LobbyBackground;
    std::optional<std::string> StoreBackground;
    std::optional<std::vector<Api::CampaignData>> WhatsHotCampaignList;
    std::optional<Api::Bonus> StoreBonusData;
    std::optional<Api::StoreResposne> StoreResponse;
    std::optional<Api::GemClubVo> GemClubData;
    std::optional<Api::PromoBoxVO> PromoBoxBannersData;

    static constexpr std::int64_t NoDailyWheelSeconds = 43200;  // twelve hours

    // The daily wheel is there and says nothing against it.
    bool IsDailyAvailable() const {
        return DailyWheelData && (!DailyWheelData->Message || DailyWheelData->Message->empty());
    }
    std::int64_t TimeToDaily() const {
        return DailyWheelData ? DailyWheelData->TimeLeft : NoDailyWheelSeconds;
    }
};

}  // namespace Quimbel
