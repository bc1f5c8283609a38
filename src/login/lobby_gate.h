#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class ConnectionStatusModel;
class EventsManager;
class Injector;
class SessionModel;
class SmartFoxService;

// "LOGIN_COMPLETE": with the gateway's identity, logs in to the game server (or has the connection
// made first) and asks for the machine list and the promotions.
class LoginCompleteCommand final : public ICommand {
public:
    explicit LoginCompleteCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    SmartFoxService* _smartfoxService;
    ApiService* _apiService;
    ConnectionStatusModel* _connectionStatusModel;
};

// "VALIDATE_BEFORE_LOBBY": the lobby gate. It opens when the lobby content, the machine list and the
// game-server login have all arrived, in any order; its memory is the session's flags, which only
// logout clears, so every later source opens it again.
class ValidateBeforeLobbyCommand final : public ICommand {
public:
    explicit ValidateBeforeLobbyCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    void Report(std::string_view trigger, std::string_view value);

    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
};

}  // namespace Quimbel
