/*
 * Turns the gateway's answer to a promotions request into model state, or into an analytics error.
 * On success the offers and backgrounds go to the promotions model, while the merge-offer and
 * loaded flags go to the session model. PromotionsLoaded is published last, so its listeners find
 * both models filled. A failed reply leaves both models as they were.
 */
#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/log_helper.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "login/intake/intake_commands.h"
#include "platform/engine/inject/injector.h"
#include "records/api/promotions_records.h"

namespace Quimbel {
namespace {

// A record read from an error page (a proxy's, say) carries none of the promotions.
bool HoldsPromotions(const Api::PromotionsResponse& reply) {
    return reply.FireWheel || reply.DailyWheel || reply.CampaginsList || reply.SmartBonusLink ||
           reply.BonusLink || reply.LoyaltyParams || reply.PersonalOffer || reply.LobbyBackground ||
           reply.StoreBackground || reply.ShowMergeOffer;
}

}  // namespace

PromotionsResponseCommand::PromotionsResponseCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()),
      _promotionsModel(&injector.Get<PromotionsModel>()),
      _sessionModel(&injector.Get<SessionModel>()) {}

void PromotionsResponseCommand::Execute(std::string_view, const Payload& payload) {
    LogHelper::Log("PromotionsResponseCommand.Execute()");
    const auto result = payload.As<Api::BasePayload<Api::PromotionsResponse>>();
    // Catches an error status that came with an unrelated body: a 502 whose record holds no
    // promotion fails here, whatever IsFailureCode makes of 502. Content is tested first because
    // the call dereferences it.
    const bool emptyError = result.ResponseCode >= 400 && result.Content && !HoldsPromotions(*result.Content);
    if (IsFailureCode(result.ResponseCode) || emptyError) {
        _eventsManager->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                            std::string(AnalyticsConsts::ErrorGetPromotions),
                                            result.Message.value_or(std::to_string(result.ResponseCode))));
        return;
    }
    // A reply that did not fail but has no content ends quietly: no flag is set and no event goes
    // out.
    if (!result.Content) return;
    const Api::PromotionsResponse& reply = *result.Content;
    PromotionsModel& model = *_promotionsModel;
    // The fields are assigned without a test, so a promotion absent from this reply also replaces
    // what an earlier reply left.
    model.FireWheelData = reply.FireWheel;
    model.DailyWheelData = reply.DailyWheel;
    model.CampaginsList = reply.CampaginsList;
    model.SmartBonusLink = reply.SmartBonusLink;
    model.BonusLink = reply.BonusLink;
    model.LoyaltyParams = reply.LoyaltyParams;
    model.PersonalOffer = reply.PersonalOffer;
    model.LobbyBackground = reply.LobbyBackground;
    model.StoreBackground = reply.StoreBackground;
    _sessionModel->ShowMergeOffer = reply.ShowMergeOffer;
    _sessionModel->IsPromotionsLoaded = true;
    _eventsManager->Publish<std::string>(NotificationNames::PromotionsLoaded, "0");
}

}  // namespace Quimbel
