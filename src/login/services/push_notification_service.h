#pragma once

#include <string_view>

#include "platform/services/outside_values.h"

namespace Quimbel {

class Injector;
class IPushSdk;
class SessionModel;
struct OpenedNotification;

namespace Services {

// Registers the app with the push-notification SDK and labels the device: the build at start-up,
// the customer after each login.
class PushNotificationService {
public:
    explicit PushNotificationService(Injector& injector);

    void Initialize();
    void SendTags(const TextValues& tags);
    // What an opened notification would bring. Nothing connects it to the SDK in this build, so the
    // push parameters of the login stay empty.
    void OneSignalHandleNotificationOpened(const OpenedNotification* result);

    static constexpr std::string_view VersionTag = "app_version";
    static constexpr std::string_view GameTag = "client_version";
    static constexpr std::string_view CidTag = "cid";

private:
    SessionModel* _sessionModel;
    IPushSdk* _sdk;
};

}  // namespace Services
}  // namespace Quimbel
