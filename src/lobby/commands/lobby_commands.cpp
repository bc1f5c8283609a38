/*
 * Carries lobby requests to the server and brings replies back to the promotions model and the
 * event bus. Request commands pass ids and triggers to the API service or the connection; response
 * commands unpack a typed reply, some store it, and they publish its content. A failed reply
 * becomes an analytics event and a general error dialog. Dependencies are taken from the injector
 * at construction; those asked for with TryGet may be null and are tested at use.
 */
#include "lobby/commands/lobby_commands.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {
namespace {

// A payload that is not text names no machine.
std::string TextOf(const Payload& payload) {
    return payload.Is<std::string>() ? payload.As<std::string>() : std::string();
}

// Success needs content and no words: an empty message counts as none, while content that comes
// with a message is a failure. Callers test this before they dereference Content.
template <class T>
bool Carries(const Api::BasePayload<T>& reply) {
    return reply.Content && (!reply.Message || reply.Message->empty());
}

// The reply's own words, or its code when it has none.
template <class T>
std::string Reason(const Api::BasePayload<T>& reply) {
    // A message that is present but empty is returned as it is; the code is used only when there
    // is no message at all, and a code of 0 gives an empty reason.
    if (reply.Message) return *reply.Message;
    return reply.ResponseCode ? std::to_string(reply.ResponseCode) : std::string();
}

// A failed reply: the analytics event, then the general error, whose button leads to `screen`.
void ShowGeneralError(std::string_view trigger, const std::string& reason,
                      const std::optional<std::string>& message, eScreenType screen = eScreenType::Lobby) {
    auto& bus = EventsManager::Instance();
    bus.Publish(NotificationNames::SendAnalytics,
                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent), std::string(trigger), reason));
    // Done before the error dialog is made; in the other order it could dismiss the error itself.
    if (DialogManager::Exists()) DialogManager::Instance().DismissCurretDialog();
    // An empty message falls back too, so the dialog has words even where the analytics reason is
    // empty.
    const std::string text = message && !message->empty() ? *message : "Error occurred.";
    // The button may be pressed long after this function returns, so the lambda holds its own copy
    // of screen.
    MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [screen] {
        EventsManager::Instance().Publish(NotificationNames::GoToScreen, screen);
    })->Show();
}

// Without a session the request still goes out, with an empty customer id.
Api::PromotionsRequest Promotions(const SessionModel* session, std::string trigger) {
    return {.CustomerId = session ? session->CmsId() : std::string(),
            .OperationSystem = std::string(AppConfig::OperationSystem),
            .Trigger = std::move(trigger)};
}

}  // namespace

ContestUpdateRequestCommand::ContestUpdateRequestCommand(Injector& injector)
    : _connection(injector.TryGet<BaseServerConnection>()) {}

void ContestUpdateRequestCommand::Execute(std::string_view, const Payload& payload) {
    // A payload that is not text still sends a request, with an empty string; without a connection
    // the request is dropped silently.
    if (_connection) _connection->RequestContestData(TextOf(payload));
}

RudeStateRequestCommand::RudeStateRequestCommand(Injector& injector)
    : _connection(injector.TryGet<BaseServerConnection>()) {}

void RudeStateRequestCommand::Execute(std::string_view, const Payload& payload) {
    // Follows the same rules as the contest request for an empty name and a null connection.
    if (_connection) _connection->RequestRudeStateData(TextOf(payload));
}

DailyWheelCollectedCommand::DailyWheelCollectedCommand(Injector& injector)
    : _promotions(&injector.Get<PromotionsModel>()) {}

// Without a record there is one from now on: the wheel is not there again for twelve hours.
void DailyWheelCollectedCommand::Execute(std::string_view, const Payload&) {
    // An existing record is kept, and only its time left and message are overwritten.
    if (!_promotions->DailyWheelData) _promotions->DailyWheelData.emplace();
    _promotions->DailyWheelData->TimeLeft = PromotionsModel::NoDailyWheelSeconds;
    _promotions->DailyWheelData->Message = "Daily collected";
}

WhatsHotRequestCommand::WhatsHotRequestCommand(Injector& injector)
    : _api(&injector.Get<ApiService>()), _session(injector.TryGet<SessionModel>()) {}

void WhatsHotRequestCommand::Execute(std::string_view, const Payload&) {
    // Nothing here waits for the reply or learns whether the call succeeded.
    _api->GetWhatsHot(Promotions(_session, "whatHot"));
}

WhatsHotResponseCommand::WhatsHotResponseCommand(Injector& injector)
    : _promotions(&injector.Get<PromotionsModel>()), _events(&injector.Get<EventsManager>()) {}

void WhatsHotResponseCommand::Execute(std::string_view, const Payload& payload) {
    // The payload's type is not tested first, so the publisher must send exactly this reply type.
    const auto reply = payload.As<Api::BasePayload<Api::WhatsHotVo>>();
    // Returning here leaves the campaign list of the last good reply in the model.
    if (!Carries(reply))
        return ShowGeneralError(AnalyticsConsts::ErrorGetWhatsHot, Reason(reply), reply.Message);
    // Stored before the publish, so that a listener which reads the model on the event finds the
    // new list.
    _promotions->WhatsHotCampaignList = reply.Content->Campaigns;
    _events->Publish(*reply.Content);
}

GemClubDataRequestCommand::GemClubDataRequestCommand(Injector& injector)
    : _api(&injector.Get<ApiService>()), _session(injector.TryGet<SessionModel>()) {}

void GemClubDataRequestCommand::Execute(std::string_view, const Payload&) {
    _api->GetGemClub(Promotions(_session, "gemClub"));
}

GemClubDataResponseCommand::GemClubDataResponseCommand(Injector& injector)
    : _promotions(&injector.Get<PromotionsModel>()), _events(&injector.Get<EventsManager>()) {}

void GemClubDataResponseCommand::Execute(std::string_view, const Payload& payload) {
    const auto reply = payload.As<Api::BasePayload<Api::GemClubVo>>();
    if (!Carries(reply))
        return ShowGeneralError(AnalyticsConsts::ErrorGetGemClub, Reason(reply), reply.Message);
    // The whole content is kept, not one part of it as with the campaigns; here too the model is
    // filled before listeners hear of it.
    _promotions->GemClubData = reply.Content;
    _events->Publish(*reply.Content);
}

PromoBoxRequestCommand::PromoBoxRequestCommand(Injector& injector) : _api(&injector.Get<ApiService>()) {}

void PromoBoxRequestCommand::Execute(std::string_view, const Payload&) {
    _api->GetPromoBox();
}

PromoBoxResponseCommand::PromoBoxResponseCommand(Injector& injector)
    : _events(&injector.Get<EventsManager>()) {}

void PromoBoxResponseCommand::Execute(std::string_view, const Payload& payload) {
    const auto reply = payload.As<Api::BasePayload<Api::PromoBoxVO>>();
    if (!Carries(reply))
        return ShowGeneralError(AnalyticsConsts::ErrorGetLobbyPromoBox, Reason(reply), reply.Message);
    // No model keeps this content, so the event is the only way the handler passes it on.
    _events->Publish(*reply.Content);
}

// Execute uses the session without a null test, so it is taken with Get here, unlike in the
// promotions requests.
CollectGemClubBonusGameRequestCommand::CollectGemClubBonusGameRequestCommand(Injector& injector)
    : _api(&injector.Get<ApiService>()),
      _session(&injector.Get<SessionModel>()),
      _events(&injector.Get<EventsManager>()) {}

void CollectGemClubBonusGameRequestCommand::Execute(std::string_view, const Payload&) {
    // A local copy lets the callback capture the bus and not this command, which may be gone when
    // the reply comes. The bus itself must outlive the call.
    EventsManager* events = _events;
    _api->CollectGemClubBonusGame(
        _session->CmsId(), [events](const Api::BasePayload<Api::GemClubCollectBonusGameVo>& reply) {
            // A reply without its record collects nothing, and says so like any other failure.
            if (!reply.Accepted()) {
                // Replaces only a missing message; an empty one stays empty here, while the dialog
                // text below replaces both.
                const std::string reason = reply.Message.value_or("Error occurred");
                if (DialogManager::Exists()) DialogManager::Instance().DismissCurretDialog();
                events->Publish(
                    NotificationNames::SendAnalytics,
                    AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent),
                                std::string(AnalyticsConsts::ErrorCollectGemClubBonusGameRequestCommand),
                                reason));
                // A failure sends two analytics events, one for the error and this one for the
                // dialog about to show. Here a missing message goes out as an empty string, not as
                // the stock words.
                events->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog),
                                            "Collect Voz Evov Bonus", reply.Message.value_or("")));
                const std::string text =
                    reply.Message && !reply.Message->empty() ? *reply.Message : "Error occurred.";
                // Built here and not by ShowGeneralError: the button leads back to the gem club
                // lobby, and two analytics events go out before the dialog.
                MakeDialog<GenericDialogData>("GENERAL ERROR", text, "OK", [] {
                    EventsManager::Instance().Publish(NotificationNames::GoToScreen,
                                                      eScreenType::GemClubLobby);
                })->Show();
                // Leaves before the publish below, so that notification carries accepted replies
                // only.
                return;
            }
            // The reply goes on with its envelope, the type that
            // CollectGemClubBonusGameResponseCommand unpacks.
            events->Publish(NotificationNames::CollectGemClubBonusGameResponse, reply);
        });
}

CollectGemClubBonusGameResponseCommand::CollectGemClubBonusGameResponseCommand(Injector& injector)
    : _events(&injector.Get<EventsManager>()) {}

void CollectGemClubBonusGameResponseCommand::Execute(std::string_view, const Payload& payload) {
    // An empty payload ends here quietly, with no dialog and no analytics.
    if (payload.IsNone()) return;
    const auto reply = payload.As<Api::BasePayload<Api::GemClubCollectBonusGameVo>>();
    // Looser than Carries: only the content counts, so a reply with both content and a message is
    // still published as collected.
    if (reply.Content) {
        _events->Publish(*reply.Content);
        return;
    }
    // Leads to the main lobby, the helper's default screen. The helper sends the error's analytics
    // event, and the dialog's own event follows once the dialog has been asked to show.
    ShowGeneralError(AnalyticsConsts::ErrorCollectGemClubBonusGame, Reason(reply), reply.Message);
    _events->Publish(NotificationNames::SendAnalytics,
                     AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog), "Collect Voz Evov Bonus",
                                 reply.Message.value_or("")));
}

}  // namespace Quimbel
