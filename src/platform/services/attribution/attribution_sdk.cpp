#include "platform/services/attribution/attribution_sdk.h"

#include "platform/engine/base/log.h"

namespace Quimbel {

void UnavailableAttributionSdk::Start(std::string_view, std::string_view) {
    // The key is a credential of the deployment: it stays out of the log.
    Log::Info("Attribution is not available on this platform");
}

void RecordingAttributionSdk::Start(std::string_view developerKey, std::string_view appId) {
    Calls->push_back("Start");
    DeveloperKey = developerKey;
    AppId = appId;
}

void RecordingAttributionSdk::SendInAppEvent(std::string_view name, const TextValues& values) {
    Events.push_back({std::string(name), values});
}

std::optional<std::string> RecordingAttributionSdk::InAppEvent::Find(std::string_view key) const {
    for (const auto& [name, value] : Values) {
        if (name == key) return value;
    }
    return std::nullopt;
}

}  // namespace Quimbel
