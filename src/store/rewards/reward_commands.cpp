/*
 * Carries reward requests from the event bus to the gateway and puts the replies back on the bus.
 * The bonus, campaign and personal offer requests remember the dialog that was current when they
 * were sent; an accepted reply becomes a notification, any other goes through one shared refusal
 * path. The two collect response commands publish their payload again by type, which is the form
 * PersonalOfferDialog subscribes to. The smart link request passes no callback, and its reply has
 * a command and an error path of its own.
 */
#include "store/rewards/reward_commands.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

// The dialog on screen when a request was sent; a reply touches it only while it is still there.
Ref<BaseDialog<>> Asker() {
    return DialogManager::Instance().CurrentDialog();
}

// A refused collection: the dialog that asked goes, and the player is told why.
void Refused(EventsManager& events, const Api::BaseResponse& reply, const Ref<BaseDialog<>>& asker,
             bool personalOffer) {
    // If the player has moved on to another dialog, that one stays. The test of asker itself
    // matters when no dialog was open at sending time: two nulls could otherwise compare equal and
    // lead to a dismissal.
    if (asker && DialogManager::Instance().CurrentDialog() == asker.Get())
        DialogManager::Instance().DismissCurretDialog();
    // Analytics gets the message as it came, the notice a readable one. An empty message is
    // reported as empty but shown as "Error occurred."; a missing one gets a default in both
    // places.
    events.Publish(NotificationNames::SendAnalytics,
                   AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                               std::string(AnalyticsConsts::ErrorSpecialOfferBonusRequestCommand),
                               reply.Message.value_or("Error occurred")));
    const std::string text = reply.Message && !reply.Message->empty() ? *reply.Message : "Error occurred.";
    // The handler captures nothing and uses the singleton, because it runs when the player presses
    // OK, long after this call's reference parameters have ended.
    auto notice = MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    });
    // A second analytics entry, for personal offers only; CollectPersonalOfferRequestCommand is
    // the one caller that passes true.
    if (personalOffer)
        events.Publish(NotificationNames::SendAnalytics,
                       AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog),
                                   "Collect personal offer gemclub", reply.Message.value_or("")));
    notice->Show();
}

// Whatever is not an accepted reply, an empty one or a refusal by status among them, is refused.
template <class T>
bool Refuse(EventsManager& events, const Api::BasePayload<T>& reply, const Ref<BaseDialog<>>& asker,
            bool personalOffer = false) {
    // True means the refusal has been dealt with and the caller must stop. After false the callers
    // dereference reply.Content, so Accepted must keep rejecting a reply without content.
    if (reply.Accepted()) return false;
    Refused(events, reply, asker, personalOffer);
    return true;
}

}  // namespace

SpecialOfferBonusRequestCommand::SpecialOfferBonusRequestCommand(Injector& injector)
    : _promotionsModel(&injector.Get<PromotionsModel>()),
      _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()) {}

void SpecialOfferBonusRequestCommand::Execute(std::string_view, const Payload&) {
    // Without a bonus link the request goes out with feature 0.
    const int feature = _promotionsModel->BonusLink ? _promotionsModel->BonusLink->FeatureID : 0;
    // The lambda copies the bus pointer and the dialog handle but not this, so a reply does not
    // depend on the command still existing. Asker() runs in the capture list, that is, while
    // sending and not when the reply comes.
    _apiService->CollectSpecialOfferBonus(
        _sessionModel->CmsId(), "", feature, [events = _eventsManager, asker = Asker()](const auto& reply) {
            if (Refuse(*events, reply, asker)) return;
            // Listeners learn only that the bonus was collected; the reply's content is not passed
            // on.
            events->Publish<bool>(NotificationNames::SpecialOfferBonusCollectSuccess, true);
        });
}

CollectCampaignBonusRequestCommand::CollectCampaignBonusRequestCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()) {}

void CollectCampaignBonusRequestCommand::Execute(std::string_view, const Payload& payload) {
    _apiService->CollectCampaignBonus(_sessionModel->CmsId(), "", payload.ToString(),
                                      [events = _eventsManager, asker = Asker()](const auto& reply) {
                                          if (Refuse(*events, reply, asker)) return;
                                          // The payload is the bare content, the exact type
                                          // CollectCampaignBonusResponseCommand tests for.
                                          events->Publish(NotificationNames::CollectCampaignBonusResponse,
                                                          *reply.Content);
                                      });
}

CollectPersonalOfferRequestCommand::CollectPersonalOfferRequestCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()) {}

void CollectPersonalOfferRequestCommand::Execute(std::string_view, const Payload& payload) {
    _apiService->CollectPersonalOffer(_sessionModel->CmsId(), payload.ToString(),
                                      [events = _eventsManager, asker = Asker()](const auto& reply) {
                                          // The last argument asks for the extra personal offer
                                          // entry in analytics.
                                          if (Refuse(*events, reply, asker, true)) return;
                                          events->Publish(NotificationNames::CollectPersonalOfferResponse,
                                                          *reply.Content);
                                      });
}

CollectCampaignBonusResponseCommand::CollectCampaignBonusResponseCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()) {}

void CollectCampaignBonusResponseCommand::Execute(std::string_view, const Payload& payload) {
    // A payload of any other type is ignored without an error.
    if (payload.Is<Api::CollectCampaignBonusResponse>())
        _eventsManager->Publish(payload.As<Api::CollectCampaignBonusResponse>());
}

CollectPersonalOfferResponseCommand::CollectPersonalOfferResponseCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()) {}

void CollectPersonalOfferResponseCommand::Execute(std::string_view, const Payload& payload) {
    // This typed event is what PersonalOfferDialog's subscription receives; a payload of another
    // type leaves its button at PROCESSING.
    if (payload.Is<Api::CollectPersonalOfferResponse>())
        _eventsManager->Publish(payload.As<Api::CollectPersonalOfferResponse>());
}

SmartLinkCollectRequestCommand::SmartLinkCollectRequestCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()) {}

void SmartLinkCollectRequestCommand::Execute(std::string_view, const Payload& payload) {
    // No callback and no remembered dialog here, unlike the other requests.
    _apiService->CollectSmartLink(_sessionModel->CmsId(), payload.ToString());
}

SmartLinkCollectResponseCommand::SmartLinkCollectResponseCommand(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()), _promotionsModel(&injector.Get<PromotionsModel>()) {}

void SmartLinkCollectResponseCommand::Execute(std::string_view, const Payload& payload) {
    using Reply = Api::BasePayload<Api::CollectSmartLinkResponse>;
    // Null stands for a payload of the wrong type, which takes the error path below; each later
    // read of reply allows for it.
    const Reply* reply = payload.Is<Reply>() ? &payload.Ref<Reply>() : nullptr;
    // Success needs content and no message at all; an empty message counts as a refusal.
    if (reply && reply->Content && !reply->Message) {
        _eventsManager->Publish(*reply->Content);
        return;
    }
    std::string reported;
    // The response code stands in for a missing message: code 500 without one is reported as
    // "500", while the player sees "Error occurred.". A payload of the wrong type reports an empty
    // text.
    if (reply) reported = reply->Message.value_or(std::to_string(reply->ResponseCode));
    _eventsManager->Publish(NotificationNames::SendAnalytics,
                            AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                        std::string(AnalyticsConsts::ErrorGetWhatsHot), reported));
    const std::string shown = reply ? reply->Message.value_or("") : "";
    const std::string text = shown.empty() ? "Error occurred." : shown;
    // Done before the notice is shown, so that the notice is not the dialog being dismissed.
    DialogManager::Instance().DismissCurretDialog();
    auto notice = MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    });
    _eventsManager->Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "Smart link collect error", shown));
    notice->Show();
}

}  // namespace Quimbel
