/*
 * Starts the push SDK and tags the device with the build's version and client name; further tags
 * go through the same SendTags. The data of an opened notification is copied into the session's
 * push parameters.
 */
#include "login/services/push_notification_service.h"

#include "core/config/app_config.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/push/push_sdk.h"

namespace Quimbel::Services {

PushNotificationService::PushNotificationService(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()), _sdk(&injector.Get<IPushSdk>()) {}

void PushNotificationService::Initialize() {
    _sdk->Initialize(AppConfig::OneSignalAppId);
    SendTags({{std::string(VersionTag), std::string(AppConfig::AppVersion)},
              {std::string(GameTag), std::string(AppConfig::AppClientName)}});
}

void PushNotificationService::SendTags(const TextValues& tags) {
    _sdk->SendTags(tags);
}

void PushNotificationService::OneSignalHandleNotificationOpened(const OpenedNotification* result) {
    // A notification without additional data leaves the session's earlier push parameters as they
    // were; one with data replaces the whole set.
    if (!result || !result->AdditionalData) return;
    SessionParams params;
    for (const auto& [key, value] : *result->AdditionalData) params.Set(key, value);
    _sessionModel->SetPushNotificationParams(std::move(params));
}

}  // namespace Quimbel::Services
