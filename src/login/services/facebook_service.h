#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/base/ref.h"
#include "platform/services/social/social_sdk.h"

namespace Quimbel {

class EventsManager;
class Injector;

namespace Services {

// The one way into the social network's SDK: its start-up, the sign-in, the sign-out and the app
// events of the analytics. Whatever the SDK answers reaches the game as bus events.
class FacebookService : public Tracked {
public:
    explicit FacebookService(Injector& injector);

    // Start-up: tells the login path that it may go on once the SDK is ready.
    void Initialize();
    // Answers on "FACEBOOK_LOGIN_RESPONSE": with the SDK's result, or with 0 when no sign-in was
    // started (the SDK is not ready, or it holds a token already).
    void Login();
    void Logout();
    // Dropped while the SDK is not ready.
    void LogAppEvent(std::string_view eventName, std::optional<double> valueToSum,
                     const AppEventParameters& parameters);
    // The player's e-mail address: empty when the network gives none, absent when it gives an empty one.
    void GetEmail(std::function<void(const std::optional<std::string>&)> callback);
    void FBShare() {}

    static constexpr std::string_view ReadPermission = "public_profile";
    static constexpr std::string_view EmailRequest = "/me?fields=id,name,email";

private:
    EventsManager* _eventsManager;
    ISocialSdk* _sdk;
};

}  // namespace Services
}  // namespace Quimbel
