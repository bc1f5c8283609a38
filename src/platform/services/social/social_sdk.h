#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quimbel {

// What the social network hands out after a sign-in.
struct AccessToken {
    std::string TokenString;
    std::string UserId;
};

// How a sign-in ended: with a token, with an error, or cancelled by the player.
struct SocialLoginResult {
    std::optional<AccessToken> Token;
    std::optional<std::string> Error;  // none when the sign-in did not fail
    bool Cancelled = false;
};

// A parameter of an app event: a text or a number.
using AppEventValue = std::variant<std::string, std::int64_t, double>;
using AppEventParameters = std::vector<std::pair<std::string, AppEventValue>>;
// A graph request's answer: each field's text, none for a field the network left empty.
using GraphResult = std::map<std::string, std::optional<std::string>>;

// The social network's SDK, as the game uses it. Every callback comes on the main thread.
class ISocialSdk {
public:
    using Completion = std::function<void()>;
    using LoginCallback = std::function<void(const SocialLoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;

    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Calls `onInitComplete` once the SDK is ready; it may never be.
    virtual void Init(Completion onInitComplete) = 0;
    // The SDK's app-open event.
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) = 0;
    virtual void LogOut() = 0;
    // A GET of `path` with an empty form.
    virtual void GraphRequest(std::string path, GraphCallback callback) = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const AppEventParameters& parameters) = 0;
};

// A desktop has no social network: it says so and never becomes ready, so the game's sign-in through
// it fails the way an unready SDK makes it fail.
class UnavailableSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return false; }
    void Init(Completion onInitComplete) override;
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return false; }
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) override;
    void LogOut() override {}
    void GraphRequest(std::string path, GraphCallback callback) override;
    void LogAppEvent(std::string_view, std::optional<double>, const AppEventParameters&) override {}
};

}  // namespace Quimbel
