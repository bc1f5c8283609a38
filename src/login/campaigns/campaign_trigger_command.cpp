/*
 * Answers a trigger pushed by the game server by queuing dialogs for the matching campaigns in the
 * promotions model. It only reads that model, so a trigger can find nothing until the promotions
 * have been stored there.
 */
#include "login/campaigns/campaign_trigger_command.h"

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/offers/campaign_dialog_request.h"
#include "core/helpers/log_helper.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "records/game/models/hourly_models.h"

namespace Quimbel {
namespace {

// A null entry of the reply's list is read as a campaign with nothing filled.
bool IsEmptyEntry(const Api::CampaignData& campaign) {
    // All four fields must be missing; an entry with even one of them filled is treated as a real
    // campaign.
    return !campaign.CampaginID && !campaign.Name && !campaign.Trigger && !campaign.Packages;
}

}  // namespace

SfsCampgainTriggerCommand::SfsCampgainTriggerCommand(Injector& injector)
    : _promotionsModel(&injector.Get<PromotionsModel>()), _sessionModel(&injector.Get<SessionModel>()) {}

void SfsCampgainTriggerCommand::Execute(std::string_view, const Payload& payload) {
    const auto& pushed = payload.As<GameServer::Models::TriggerCampaignResponseModel>();
    // A trigger that comes before any list is dropped, not kept for later.
    if (!_promotionsModel->CampaginsList) return;
    for (const Api::CampaignData& campaign : *_promotionsModel->CampaginsList) {
        if (IsEmptyEntry(campaign)) {
            LogHelper::Log("ERROR: Skipped an empty campaign entry");
            continue;
        }
        // The null test has to come first, because the name is read through Trigger. There is no
        // early exit after a match: with campaigns tied to A, B and A, a push of A queues the
        // first and the third.
        if (!campaign.Trigger || campaign.Trigger->Name != pushed.Trigger) continue;
        // A campaign for which no request can be built is passed over, and the loop goes on.
        if (auto request = CampaignDialogRequest(campaign, _sessionModel->FullName)) {
            DialogManager::Instance().ShowDialog(std::move(request));
        }
    }
}

}  // namespace Quimbel
