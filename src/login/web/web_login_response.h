#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class Injector;
class SessionModel;

// "WEBGL_LOGIN_RESPONSE": the hosting page's answer to the web build's login, "failed" or the
// gateway's login data, which it copies into the session before completing the login.
class WebGLLoginResponseCommand final : public ICommand {
public:
    explicit WebGLLoginResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    void ShowReconnect();
    void Reconnect();
    void Attribute(std::string_view name, std::string value);

    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ApiService* _apiService;
};

}  // namespace Quimbel
