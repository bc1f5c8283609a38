#pragma once

#include "platform/engine/base/ref.h"
#include "platform/services/apple/apple_sign_in.h"

namespace Quimbel {

class EventsManager;
class Injector;

namespace Services {

// Signs the player in with an Apple account, or checks the one stored by an earlier sign-in, and hands
// the answer to the login path as "APPLE_LOGIN_REPONSE".
//
// A stored account whose credential is no longer authorised (revoked, or unknown to Apple) is
// forgotten, and the answer goes on as a failed sign-in: the stored id and token are sent only for an
// account that Apple still vouches for. A check that the SDK cannot make comes back on its error list,
// and forgets the stored account the same way.
class AppleSignInService : public Tracked {
public:
    explicit AppleSignInService(Injector& injector);

    // Start-up: takes the sign-in SDK.
    void Initialize();
    void Login();
    // The one handler of the SDK's three callback lists.
    void loginResponse(const AppleSignInAnswer& arguments);

    static constexpr const char* RevokedError = "The Apple ID credential was revoked.";
    static constexpr const char* NotFoundError = "The Apple ID credential was not found.";

private:
    IAppleSignIn& Siwa();
    void Listen(Event<const AppleSignInAnswer&>& callbacks);
    static void ForgetStoredAccount();

    Injector* _injector;
    EventsManager* m_EventsManager;
    IAppleSignIn* m_Siwa = nullptr;
    // Between asking for a stored account's credential state and the answer.
    bool _checkingStored = false;
};

}  // namespace Services
}  // namespace Quimbel
