#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class ConnectionStatusModel;
class EventsManager;
class IDeviceDataProvider;
class Injector;
class SessionModel;
namespace Services {
class PushNotificationService;
}

namespace Api {
struct LoginResponse;
template <class T>
struct BasePayload;
}  // namespace Api

// "GUEST_LOGIN_START": the device is the guest's account, proven by the guest token made from its id.
class GuestLoginRequestCommand final : public ICommand {
public:
    explicit GuestLoginRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    IDeviceDataProvider* _deviceDataProvider;
    ApiService* _apiService;
    SessionModel* _sessionModel;
};

// "LOGIN_RESPONSE": the gateway's answer to a login. A success fills the session's gateway identity
// and completes the login; otherwise the ban, maintenance, consent or update notice, or the relogin.
class LoginResponseCommand final : public ICommand {
public:
    explicit LoginResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    void Succeed(const Api::BasePayload<Api::LoginResponse>& result);
    void Ban(const Api::BasePayload<Api::LoginResponse>& result);
    void Fail(const Api::BasePayload<Api::LoginResponse>& result);
    void Attribute(std::string_view name, std::string value);

    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    Services::PushNotificationService* _pushService;
    ConnectionStatusModel* _connectionStatusModel;
};

// Brings back the login choice of the login screen when it is loaded; the sign-in error and consent
// notices run it however they are closed.
void ShowLoginChoice();

}  // namespace Quimbel
