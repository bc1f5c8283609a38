#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/outside_values.h"

namespace Quimbel {

// The deep-link SDK: a session that hands over the parameters of the link that opened the game, or
// an error text.
class IDeepLinkSdk {
public:
    using SessionCallback =
        std::function<void(const OutsideValues& parameters, const std::optional<std::string>& error)>;

    virtual ~IDeepLinkSdk() = default;
    virtual void InitSession(SessionCallback callback) = 0;
};

// A desktop is opened by no link: the session says so and never calls back.
class UnavailableDeepLinkSdk final : public IDeepLinkSdk {
public:
    void InitSession(SessionCallback callback) override;
};

// Keeps the session's callback; a test delivers a link through it.
class RecordingDeepLinkSdk final : public IDeepLinkSdk {
public:
    void InitSession(SessionCallback callback) override {
        ++Sessions;
        _callback = std::move(callback);
    }
    // False when no session was started.
    bool Deliver(const OutsideValues& parameters, const std::optional<std::string>& error = std::nullopt) {
        if (!_callback) return false;
        _callback(parameters, error);
        return true;
    }

    int Sessions = 0;

private:
    SessionCallback _callback;
};

}  // namespace Quimbel
