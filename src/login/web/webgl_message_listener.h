#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/singletons.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class SessionModel;
struct ScreensAndDialogsModel;

// The hosting page's way into the web build. The page calls these operations by name on the object
// "WebGLMessageListener"; each turns into a bus event, a dialog or a gateway request. Elsewhere
// nothing calls them, but their events and dialogs are the same everywhere.
class WebGLMessageListener final : public BaseBehaviourSingleton<WebGLMessageListener> {
public:
    // The page's call: an operation's name and its one text argument, if it has one. A name that is
    // no operation is logged and ignored. Gives whether the name was one.
    bool Receive(std::string_view method, const std::optional<std::string>& argument = std::nullopt);

    // The page's purchase results, as JSON texts; the purchase commands read them.
    void FireWheelWebGLPurchaseResponse(std::string response);
    void CoinStoreWebGLPurchaseResponse(std::string response);
    void SpecialOfferWebGLPurchaseResponse(std::string response);
    void HandleQuickBuy();
    // A reward code from a link that opened the page.
    void HandleBranchRwrd(std::string code);
    // A marketing bonus notice: {"Error": flag, "Data": the amount or the reason}.
    void TeakBonus(std::string text);
    void BackToLobby();

protected:
    void Inject(Injector& injector) override;

private:
    void Publish(std::string_view name, std::string_view operation, std::string text);

    EventsManager* _eventsManager = nullptr;
    SessionModel* _sessionModel = nullptr;
    ScreensAndDialogsModel* _screensAndDialogsModel = nullptr;
    ApiService* _apiService = nullptr;
};

}  // namespace Quimbel
