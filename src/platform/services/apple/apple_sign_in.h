#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/event.h"

namespace Quimbel {

enum class AppleCredentialState { Revoked, Authorized, NotFound };
enum class AppleUserDetectionStatus { LikelyReal, Unknown, Unsupported };

struct AppleUserInfo {
    std::string UserId;  // empty in the answer to a credential-state request
    std::optional<std::string> Email;
    std::optional<std::string> DisplayName;
    std::optional<std::string> IdToken;
    std::optional<std::string> Error;
    AppleUserDetectionStatus UserDetectionStatus = AppleUserDetectionStatus::Unsupported;
};

// What each of the sign-in's callbacks carries.
struct AppleSignInAnswer {
    std::optional<AppleCredentialState> CredentialState;  // in the answer to a credential-state request
    AppleUserInfo UserInfo;
    std::optional<std::string> Error;  // none when nothing failed
};

// Sign in with Apple. A request answers through one of the three callback lists; handlers stay on
// their list until someone clears it.
class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;
    virtual void GetCredentialState(const std::string& userId) = 0;
    // The interactive sign-in.
    virtual void Login() = 0;

    Event<const AppleSignInAnswer&> CredentialStateCallbacks;
    Event<const AppleSignInAnswer&> LoginCompletedCallbacks;
    Event<const AppleSignInAnswer&> ErrorCallbacks;
};

// A desktop has no Apple sign-in: every request fails at once with an error that says so.
class UnavailableAppleSignIn final : public IAppleSignIn {
public:
    void GetCredentialState(const std::string& userId) override;
    void Login() override;

private:
    void Refuse();
};

// Keeps the requests; a test answers them by raising a callback list.
class RecordingAppleSignIn final : public IAppleSignIn {
public:
    void GetCredentialState(const std::string& userId) override {
        Calls->push_back("CredentialState " + userId);
    }
    void Login() override { Calls->push_back("Login"); }

    std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Quimbel
