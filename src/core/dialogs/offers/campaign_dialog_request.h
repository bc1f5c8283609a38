#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/dialogs/dialog_data.h"
#include "records/api/campaign_records.h"

namespace Quimbel {

// The dialog request that shows a campaign, chosen by its type: the one-package, blitz and
// three-package offers, the e-mail form (its reward the first package's coins, with the player's full
// name) and the information pop-up. None, with a log line, for a type outside these and for a form
// without packages, which has no reward to offer.
std::shared_ptr<BaseDialogData> CampaignDialogRequest(const Api::CampaignData& campaign,
                                                      const std::optional<std::string>& fullName,
                                                      bool isGemClubOffer = false);

}  // namespace Quimbel
