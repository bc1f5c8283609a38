/*
 * Forwards one event from the bus to the AppsFlyer service, then publishes the same name and value
 * as an analytics report.
 */
#include "login/analytics/send_apps_flyer_command.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/log_helper.h"
#include "login/services/apps_flyer_service.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

SendAppsFlyerCommand::SendAppsFlyerCommand(Injector& injector)
    : _appsFlyerService(&injector.Get<Services::AppsFlyerService>()),
      _eventsManager(&injector.Get<EventsManager>()) {}

void SendAppsFlyerCommand::Execute(std::string_view, const Payload& payload) {
    const auto event = payload.As<AppsFlyerVo>();
    LogHelper::Log("SendAppsFlyerCommand.Execute() " + event.EventName + " " + event.Value);
    _appsFlyerService->TrackEvent(event.EventName, event.Value);
    // Mirrored events all go out under one constant analytics name; the original event name and
    // value follow as the next two arguments and tell them apart.
    _eventsManager->Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent), event.EventName, event.Value));
}

}  // namespace Quimbel
