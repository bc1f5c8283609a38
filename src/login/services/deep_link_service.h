#pragma once

#include <optional>
#include <string>

#include "platform/engine/base/guid.h"
#include "platform/engine/base/ref.h"
#include "platform/services/outside_values.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class IDeepLinkSdk;
class Injector;
class SessionModel;

namespace Services {

// Deep links into the game. A reward code that a link or the hosting page brings is redeemed as a
// smart bonus link for the signed-in player, at once when there is one, else once the session is
// initialised again.
class DeepLinkService : public Tracked {
public:
    explicit DeepLinkService(Injector& injector);

    // The reward code waiting for a signed-in player; a later code replaces an earlier one. One for
    // the whole application, whichever instance or caller kept it.
    static std::optional<std::string>& RewardKey();
    // Whether a code can be redeemed now: the session is initialised and knows its customer. After a
    // logout the session stays initialised but has no customer, and a code sent then would be lost.
    static bool CanRedeem(const SessionModel& session);

    // Each start of the login screen: the link parameters start afresh, a kept code waits for
    // "InitEvent", and the link SDK's session begins again.
    void Initialize();
    void onInit(bool flag);
    // The link that opened the game: its parameters are kept, and its reward code ("rwrd") redeemed.
    void CallbackWithParams(const OutsideValues& parameters, const std::optional<std::string>& error);

private:
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ApiService* _apiService;
    IDeepLinkSdk* _sdk;
    std::optional<Guid> _initSubscription;
};

}  // namespace Services
}  // namespace Quimbel
