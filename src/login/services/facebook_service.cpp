/*
 * Wraps the social SDK and turns its answers into bus events. Initialize has to finish before
 * Login can start a sign-in or LogAppEvent passes anything on. The callbacks for start-up and
 * sign-in are bound weakly to this service, while the e-mail request holds only the caller's
 * callback.
 */
#include "login/services/facebook_service.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel::Services {

FacebookService::FacebookService(Injector& injector)
    : _eventsManager(&injector.Get<EventsManager>()), _sdk(&injector.Get<ISocialSdk>()) {}

void FacebookService::Initialize() {
    // An SDK that is already running is just activated; ValidateBeforeLogin is published only when
    // a start-up begun here completes.
    if (_sdk->IsInitialized()) {
        _sdk->ActivateApp();
        return;
    }
    _sdk->Init(Weak(*this, [this] {
        _eventsManager->Publish<int>(NotificationNames::ValidateBeforeLogin, 0);
        _sdk->ActivateApp();
    }));
}

void FacebookService::Login() {
    // The 0 carries no sign-in result, so FacebookLoginResponseCommand decides by the SDK's
    // current token: one already held leads to the gateway login, none to the error dialog.
    if (!_sdk->IsInitialized() || _sdk->CurrentAccessToken()) {
        _eventsManager->Publish<int>(NotificationNames::FacebookLoginResponse, 0);
        return;
    }
    _sdk->LogInWithReadPermissions(
        {std::string(ReadPermission)}, Weak(*this, [this](const SocialLoginResult& result) {
            _eventsManager->Publish(NotificationNames::FacebookLoginResponse, result);
        }));
}

void FacebookService::Logout() {
    if (_sdk->IsLoggedIn()) _sdk->LogOut();
}

void FacebookService::LogAppEvent(std::string_view eventName, std::optional<double> valueToSum,
                                  const AppEventParameters& parameters) {
    if (_sdk->IsInitialized()) _sdk->LogAppEvent(eventName, valueToSum, parameters);
}

void FacebookService::GetEmail(std::function<void(const std::optional<std::string>&)> callback) {
    _sdk->GraphRequest(std::string(EmailRequest),
                       [callback = std::move(callback)](const GraphResult& result) {
                           const auto email = result.find("email");
                           // A reply without the "email" key becomes an empty string; otherwise
                           // the field's own value is handed on, which may be absent.
                           const std::optional<std::string> answer =
                               email == result.end() ? std::optional<std::string>("") : email->second;
                           if (callback) callback(answer);
                       });
}

}  // namespace Quimbel::Services
