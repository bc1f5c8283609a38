#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/outside_values.h"

namespace Quimbel {

// The attribution SDK: started once with the developer key and the application id, then told of the
// business events. Nothing comes back from it.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Start(std::string_view developerKey, std::string_view appId) = 0;
    virtual void SendInAppEvent(std::string_view name, const TextValues& values) = 0;
};

// A desktop has no attribution SDK: it says so once and keeps nothing.
class UnavailableAttributionSdk final : public IAttributionSdk {
public:
    void Start(std::string_view developerKey, std::string_view appId) override;
    void SendInAppEvent(std::string_view, const TextValues&) override {}
};

// Keeps what the game sent, for tests.
class RecordingAttributionSdk final : public IAttributionSdk {
public:
    struct InAppEvent {
        std::string Name;
        TextValues Values;

        // The value under `key`, none when absent.
        std::optional<std::string> Find(std::string_view key) const;
    };

    void Start(std::string_view developerKey, std::string_view appId) override;
    void SendInAppEvent(std::string_view name, const TextValues& values) override;

    std::string DeveloperKey, AppId;
    std::vector<InAppEvent> Events;
    std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Quimbel
