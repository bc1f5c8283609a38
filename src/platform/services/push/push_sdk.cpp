/*
 * Gives the desktop SDK its log line and lets the test SDK note its registration.
 */
#include "platform/services/push/push_sdk.h"

#include "platform/engine/base/log.h"

namespace Quimbel {

void UnavailablePushSdk::Initialize(std::string_view) {
    Log::Info("Push notifications are not available on this platform");
}

void RecordingPushSdk::Initialize(std::string_view appId) {
    Calls->push_back("Initialize");
    AppId = appId;
}

}  // namespace Quimbel
