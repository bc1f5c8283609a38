#pragma once

#include "core/bus/command.h"

namespace Quimbel {

class EventsManager;
class Injector;

namespace Services {
class AppsFlyerService;
}

// "SEND_APPSFLYER_EVENT": sends the event to the attribution SDK and mirrors it as an analytics
// report, so that both back ends see it. The payload must be an AppsFlyerVo.
class SendAppsFlyerCommand final : public ICommand {
public:
    explicit SendAppsFlyerCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    Services::AppsFlyerService* _appsFlyerService;
    EventsManager* _eventsManager;
};

}  // namespace Quimbel
