/*
 * Runs one Apple sign-in at a time through the SDK's callback lists. Login either asks for the
 * state of a stored account or starts a new sign-in, after subscribing loginResponse to the lists
 * that can answer. loginResponse empties the lists, turns an unauthorised state into an error, and
 * publishes the answer on the bus.
 */
#include "login/services/apple_sign_in_service.h"

#include <utility>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel::Services {

AppleSignInService::AppleSignInService(Injector& injector)
    : _injector(&injector), m_EventsManager(&injector.Get<EventsManager>()) {}

void AppleSignInService::Initialize() {
    m_Siwa = &_injector->Get<IAppleSignIn>();
}

// Fetches the SDK on first use, so Login also works when Initialize has not run.
IAppleSignIn& AppleSignInService::Siwa() {
    if (!m_Siwa) Initialize();
    return *m_Siwa;
}

void AppleSignInService::Login() {
    const std::string appleId = PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, "");
    _checkingStored = !appleId.empty();
    if (_checkingStored) {
        Listen(Siwa().CredentialStateCallbacks);
        Listen(Siwa().ErrorCallbacks);
        Siwa().GetCredentialState(appleId);
        return;
    }
    Listen(Siwa().LoginCompletedCallbacks);
    Listen(Siwa().ErrorCallbacks);
    Siwa().Login();
}

void AppleSignInService::Listen(Event<const AppleSignInAnswer&>& callbacks) {
    callbacks.Add(*this, &AppleSignInService::loginResponse);
}

void AppleSignInService::loginResponse(const AppleSignInAnswer& arguments) {
    // All three lists are emptied whichever one fired, so the next Login does not run this handler
    // twice for one answer.
    IAppleSignIn& siwa = Siwa();
    siwa.CredentialStateCallbacks.Clear();
    siwa.LoginCompletedCallbacks.Clear();
    siwa.ErrorCallbacks.Clear();
    AppleSignInAnswer answer = arguments;
    const auto state = answer.CredentialState;
    const bool checked = std::exchange(_checkingStored, false);
    // An answer without a state fails only when a stored account was being checked; a new sign-in
    // without one passes on unchanged.
    if ((state && *state != AppleCredentialState::Authorized) || (checked && !state)) {
        ForgetStoredAccount();
        if (!answer.Error)
            answer.Error = state == AppleCredentialState::Revoked ? RevokedError : NotFoundError;
    }
    m_EventsManager->Publish(NotificationNames::AppleLoginResponse, answer);
}

void AppleSignInService::ForgetStoredAccount() {
    PlayerPrefsHelper::Remove(PlayerPrefsKey::AppleId);
    PlayerPrefsHelper::Remove(PlayerPrefsKey::AppleToken);
    PlayerPrefsHelper::Remove(PlayerPrefsKey::LoggedToApple);
}

}  // namespace Quimbel::Services
