#pragma once

#include <memory>

#include "platform/services/social/social_sdk.h"

namespace Quimbel {

// A social network that keeps what the game asked of it, for tests and the sandbox. It is ready at
// once unless told to wait; a sign-in waits until it is answered.
class RecordingSocialSdk : public ISocialSdk {
public:
    struct AppEvent {
        std::string Name;
        std::optional<double> ValueToSum;
        AppEventParameters Parameters;

        const AppEventValue* Find(std::string_view key) const;
        // The parameter as text, numbers in digits; empty when absent.
        std::string Text(std::string_view key) const;
        std::vector<std::string> Keys() const;
    };

    bool IsInitialized() const override { return _initialized; }
    void Init(Completion onInitComplete) override;
    void ActivateApp() override { Record("ActivateApp"); }
    bool IsLoggedIn() const override { return Token.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return Token; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) override;
    void LogOut() override;
    void GraphRequest(std::string path, GraphCallback callback) override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const AppEventParameters& parameters) override;

    // With false, Init waits for CompleteInit.
    bool InitAtOnce = true;
    void CompleteInit();
    // Answers the sign-in under way, keeping its token; false when none is under way.
    bool AnswerLogin(SocialLoginResult result);
    bool LoginPending() const { return static_cast<bool>(_login); }

    std::optional<AccessToken> Token;
    GraphResult GraphAnswer;
    std::vector<AppEvent> Events;
    std::vector<std::string> LoginPermissions;
    // Every call, in order ("Init", "ActivateApp", "LogIn", "LogOut", "Graph <path>"). Tests that
    // watch several services give them one list.
    std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();

protected:
    void Record(std::string call) { Calls->push_back(std::move(call)); }

private:
    bool _initialized = false;
    std::vector<Completion> _initCompletions;
    LoginCallback _login;
};

}  // namespace Quimbel
