#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/event.h"
#include "platform/services/outside_values.h"

namespace Quimbel {

// A notification the player opened.
struct OpenedNotification {
    std::optional<OutsideValues> AdditionalData;
};

// The push-notification SDK: registered with the application id, it labels the device with tags
// and reports the notifications the player opens.
class IPushSdk {
public:
    virtual ~IPushSdk() = default;
    virtual void Initialize(std::string_view appId) = 0;
    virtual void SendTags(const TextValues& tags) = 0;

    Event<const OpenedNotification&> NotificationOpened;
};

// A desktop receives no pushes: it says so once and keeps no tags.
class UnavailablePushSdk final : public IPushSdk {
public:
    void Initialize(std::string_view appId) override;
    void SendTags(const TextValues&) override {}
};

// Keeps the registration and every tag sent, for tests.
class RecordingPushSdk final : public IPushSdk {
public:
    void Initialize(std::string_view appId) override;
    void SendTags(const TextValues& tags) override { SentTags.push_back(tags); }

    std::string AppId;
    std::vector<TextValues> SentTags;
    std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Quimbel
