/*
 * Turns an analytics report from the bus into one app event on the Facebook service. Execute takes
 * the event name from the report, and Parameters adds the session, device and build values as they
 * are when the command runs.
 */
#include "login/analytics/send_analytics_command.h"

#include <cmath>

#include "core/analytics/analytics_vo.h"
#include "core/config/app_config.h"
#include "core/models/session_model.h"
#include "login/services/facebook_service.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/time/clock.h"
#include "platform/services/device/device_data_provider.h"

namespace Quimbel {

// Get yields references whose addresses are kept, so the three services must outlive the command.
SendAnalyticsCommand::SendAnalyticsCommand(Injector& injector)
    : _facebookService(&injector.Get<Services::FacebookService>()),
      _sessionModel(&injector.Get<SessionModel>()),
      _deviceDataProvider(&injector.Get<IDeviceDataProvider>()) {}

void SendAnalyticsCommand::Execute(std::string_view, const Payload& payload) {
    const auto report = payload.As<AnalyticsVo>();
    // The numeric value of the event is a constant 0; the report's own value travels inside the
    // "trigger_event" text.
    _facebookService->LogAppEvent(report.EventName, 0.0, Parameters(report));
}

AppEventParameters SendAnalyticsCommand::Parameters(const AnalyticsVo& report) const {
    // The default rounding mode sends a half to the even neighbour: 12.5 s is 12, 13.5 s is 14.
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(Time().RealTime()));
    // Trigger and value share one text, split by a space: "Spin" with "5" becomes "Spin 5". An
    // empty value leaves the trailing space.
    return {{"time", seconds},
            {"cid", _sessionModel->CmsId()},
            {"device_id", _deviceDataProvider->GetDeviceID()},
            {"os", std::string(AppConfig::OperationSystem)},
            {"login_type", EnumName(_sessionModel->CurrentLoginType)},
            {"app_version", std::string(AppConfig::AppVersion)},
            {"trigger_event", report.TriggerEventName + " " + report.Value}};
}

}  // namespace Quimbel
