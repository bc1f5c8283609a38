#pragma once

#include "core/dialogs/dialog_data.h"
#include "records/api/campaign_records.h"

namespace Quimbel {

// The request of a campaign offer. A one-package offer is this record with the view
// `SpecialOfferSingle`; the blitz and three-package offers derive from it, so that the offer dialogs
// read the campaign alike. Only the VIP club's own deals are VIP club offers.
class SpecialOfferBaseDialogData : public BaseDialogData {
public:
    SpecialOfferBaseDialogData(Api::CampaignData data, DialogViewType type, bool isGemClubOffer)
        : BaseDialogData(type, Quimbel::Priority::Normal, DialogType::UI),
          SpecialOfferData(std::move(data)),
          IsGemClubOffer(isGemClubOffer) {}

    Api::CampaignData SpecialOfferData;
    bool IsGemClubOffer;
};

class SpecialOfferBlitzDialogData : public SpecialOfferBaseDialogData {
public:
    explicit SpecialOfferBlitzDialogData(Api::CampaignData data)
        : SpecialOfferBaseDialogData(std::move(data), DialogViewType::SpecialOfferBlitz, false) {}
};

class SpecialOfferTripleDialogData : public SpecialOfferBaseDialogData {
public:
    explicit SpecialOfferTripleDialogData(Api::CampaignData data)
        : SpecialOfferBaseDialogData(std::move(data), DialogViewType::SpecialOfferTriple, false) {}
};

}  // namespace Quimbel
