#pragma once

#include <memory>
#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ConnectionStatusModel;
class EventsManager;
class Injector;
class SessionModel;
struct PromotionsModel;

// "MACHINES_LIST_REPOSNSE": keeps the machines this player may see, in lobby order, and tells the
// lobby gate while the login flow runs. A login whose list never arrives goes back to the login
// screen, rather than waiting on its loading view; once per login, so each logout allows it again.
class MachinesListResponseCommand final : public ICommand {
public:
    explicit MachinesListResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    void GiveUpUnlessLoaded();

    EventsManager* _eventsManager;
    PromotionsModel* _promotionsModel;
    SessionModel* _sessionModel;
    ConnectionStatusModel* _connectionStatusModel;
    std::shared_ptr<bool> _gaveUp = std::make_shared<bool>(false);
};

// "PROMOTIONS_REPOSNSE": takes the promotions into the model and announces them.
class PromotionsResponseCommand final : public ICommand {
public:
    explicit PromotionsResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
    PromotionsModel* _promotionsModel;
    SessionModel* _sessionModel;
};

// The codes that the gateway's reply commands take for failures.
bool IsFailureCode(long long code);

}  // namespace Quimbel
