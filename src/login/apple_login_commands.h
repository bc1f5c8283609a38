#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class Injector;
class SessionModel;
namespace Services {
class AppleSignInService;
}

// "APPLE_LOGIN_REQUEST": asks the Apple sign-in for the stored account's state, or for a sign-in.
class AppleLoginRequestCommand final : public ICommand {
public:
    explicit AppleLoginRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    Services::AppleSignInService* m_AppleSignIn;
};

// "APPLE_LOGIN_REPONSE": a sign-in, or an authorized stored account, becomes the gateway login. The
// display name of this run's last sign-in goes with every later login of the run.
class AppleLoginResponseCommand final : public ICommand {
public:
    explicit AppleLoginResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* m_EventsManager;
    ApiService* m_ApiService;
    SessionModel* m_SessionModel;
    std::optional<std::string> m_Id, m_Token, m_CustomerName;
};

}  // namespace Quimbel
