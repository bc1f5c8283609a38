#pragma once

#include "core/bus/command.h"
#include "platform/services/social/social_sdk.h"

namespace Quimbel {

class IDeviceDataProvider;
class Injector;
class SessionModel;
struct AnalyticsVo;

namespace Services {
class FacebookService;
}

// "SEND_ANALYTICS_EVENT": logs the report as an app event of the social network, with the values that
// say who, on which device and build, and when. The payload must be an AnalyticsVo.
class SendAnalyticsCommand final : public ICommand {
public:
    explicit SendAnalyticsCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

    // The parameters as they go out, read at this moment.
    AppEventParameters Parameters(const AnalyticsVo& report) const;

private:
    Services::FacebookService* _facebookService;
    SessionModel* _sessionModel;
    IDeviceDataProvider* _deviceDataProvider;
};

}  // namespace Quimbel
