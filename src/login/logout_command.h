#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class EventsManager;
class Injector;
class SessionModel;
class SmartFoxService;
namespace Services {
class FacebookService;
}

// "LOGOUT_START": forgets the gateway session and the stored login identity, resets the session and
// returns to the login screen, which then offers the login choice. The game-server connection and
// the privacy consent stay.
class LogoutRequestCommand final : public ICommand {
public:
    explicit LogoutRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    static void ForgetStoredLogin();

    Services::FacebookService* _facebookService;
    SessionModel* _sessionModel;
    SmartFoxService* _smartfoxService;
    EventsManager* _eventsManager;
};

}  // namespace Quimbel
