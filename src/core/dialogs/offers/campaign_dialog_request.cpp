/*
 * Maps a campaign's type to the matching dialog request, copying the campaign or the few values
 * the dialog needs into it. A null result means that no dialog can be made, so callers must check
 * before queueing it.
 */
#include "core/dialogs/offers/campaign_dialog_request.h"

#include <fmt/format.h>

#include "core/dialogs/info_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "core/helpers/log_helper.h"
#include "platform/engine/base/enum_name.h"

namespace Quimbel {
namespace {

using Api::CampaignType;

std::shared_ptr<BaseDialogData> FormRequest(const Api::CampaignData& campaign,
                                            const std::optional<std::string>& fullName) {
    // Must come before front() below, which is undefined on an empty list.
    if (!campaign.Packages || campaign.Packages->empty()) {
        LogHelper::Log("ERROR: Form campaign without packages: " + campaign.Name.value_or(""));
        return nullptr;
    }
    // With packages of 500 and 900 coins the reward is 500; later packages are ignored. A missing
    // full name or campaign id becomes an empty string.
    return MakeDialog<EmailSubscriptionDialogData>(campaign.Packages->front().Coins, fullName.value_or(""),
                                                   campaign.CampaginID.value_or(""));
}

}  // namespace

std::shared_ptr<BaseDialogData> CampaignDialogRequest(const Api::CampaignData& campaign,
                                                      const std::optional<std::string>& fullName,
                                                      bool isGemClubOffer) {
    switch (campaign.Type) {
        case CampaignType::OnePackageOffer:
            // The one case that passes isGemClubOffer on; the blitz and triple records fix it to
            // false.
            return MakeDialog<SpecialOfferBaseDialogData>(campaign, DialogViewType::SpecialOfferSingle,
                                                          isGemClubOffer);
        case CampaignType::Blitz: return MakeDialog<SpecialOfferBlitzDialogData>(campaign);
        case CampaignType::Triple: return MakeDialog<SpecialOfferTripleDialogData>(campaign);
        case CampaignType::Form: return FormRequest(campaign, fullName);
        case CampaignType::Info: return MakeDialog<InfoDialogData>(campaign, DialogViewType::Info);
    }
    // Reached only when no case matched, as every case returns. A form without packages returns
    // null from FormRequest and logs its own line instead.
    LogHelper::Log(fmt::format("ERROR: Special offer type unrecognized: {} in campaign: {}",
                               EnumName(campaign.Type), campaign.Name.value_or("")));
    return nullptr;
}

}  // namespace Quimbel
