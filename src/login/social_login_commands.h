#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class ISocialSdk;
class Injector;
class SessionModel;
namespace Services {
class FacebookService;
}

// "VALIDATE_BEFORE_LOGIN": starts the social-network login once both its SDK and the login screen's
// consent are ready; whichever comes second starts it.
class ValidateBeforeLoginCommand final : public ICommand {
public:
    explicit ValidateBeforeLoginCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ISocialSdk* _sdk;
};

// "FACEBOOK_LOGIN_START": asks the social network for a sign-in.
class FacebookLoginRequestCommand final : public ICommand {
public:
    explicit FacebookLoginRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    Services::FacebookService* _facebookService;
};

// "FACEBOOK_LOGIN_RESPONSE": a token becomes the gateway login; anything else the sign-in error,
// whose every way out offers the login choice again.
class FacebookLoginResponseCommand final : public ICommand {
public:
    explicit FacebookLoginResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;
    void ShowErrorDialog(const std::string& error);

private:
    void Report(std::string_view trigger, const std::string& value, std::string_view name);

    ApiService* _apiService;
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ISocialSdk* _sdk;
};

}  // namespace Quimbel
