/*
 * Turns both sign-in requests into the same refusal: a log line, then an answer on the error list
 * with no credential state.
 */
#include "platform/services/apple/apple_sign_in.h"

#include "platform/engine/base/log.h"

namespace Quimbel {

void UnavailableAppleSignIn::GetCredentialState(const std::string&) {
    Refuse();
}

void UnavailableAppleSignIn::Login() {
    Refuse();
}

void UnavailableAppleSignIn::Refuse() {
    constexpr const char* Unavailable = "Sign in with Apple is not available on this platform.";
    Log::Info(Unavailable);
    ErrorCallbacks.Raise({.Error = Unavailable});
}

}  // namespace Quimbel
