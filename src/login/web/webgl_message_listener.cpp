/*
 * Turns calls that arrive by name into work inside the game. Receive looks the name up in a fixed
 * table and runs its operation on the listener. Purchase results go out on the bus as unread text,
 * a quick buy or a bonus notice opens a dialog, and a reward code goes to the gateway or is held
 * for later. Inject has to run before these operations, since the pointers they use are null until
 * then.
 */
#include "login/web/webgl_message_listener.h"

#include <array>
#include <functional>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/teak_data_model.h"
#include "login/services/deep_link_service.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

using Operation = std::function<void(WebGLMessageListener&, std::string)>;

// Name is only a view, so it must point at text that outlives the table, as the string literals
// do.
struct Entry {
    std::string_view Name;
    Operation Call;
};

// The names the page calls, each to its operation; those without an argument ignore one.
const std::array<Entry, 7>& Operations() {
    using L = WebGLMessageListener;
    // The table is built on the first call and shared by later ones. A member function fits
    // Operation because std::function calls it on the listener passed first; an operation without
    // a parameter needs a lambda to drop the text.
    static const std::array<Entry, 7> operations{{
        {"FireWheelWebGLPurchaseResponse", &L::FireWheelWebGLPurchaseResponse},
        {"CoinStoreWebGLPurchaseResponse", &L::CoinStoreWebGLPurchaseResponse},
        {"SpecialOfferWebGLPurchaseResponse", &L::SpecialOfferWebGLPurchaseResponse},
        {"HandleQuickBuy", [](L& listener, const std::string&) { listener.HandleQuickBuy(); }},
        {"HandleBranchRwrd", &L::HandleBranchRwrd},
        {"TeakBonus", &L::TeakBonus},
        {"BackToLobby", [](L& listener, const std::string&) { listener.BackToLobby(); }},
    }};
    return operations;
}

}  // namespace

// The pointers are borrowed from the injector, which keeps ownership of what they point at.
void WebGLMessageListener::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _eventsManager = &injector.Get<EventsManager>();
    _sessionModel = &injector.Get<SessionModel>();
    _screensAndDialogsModel = &injector.Get<ScreensAndDialogsModel>();
    _apiService = &injector.Get<ApiService>();
}

bool WebGLMessageListener::Receive(std::string_view method, const std::optional<std::string>& argument) {
    for (const Entry& entry : Operations()) {
        if (entry.Name != method) continue;
        // A missing argument arrives as empty text, so an operation cannot tell the two apart. The
        // true that follows means only that the name was known: BackToLobby gives it even when it
        // has nothing to do.
        entry.Call(*this, argument.value_or(""));
        return true;
    }
    logWarning("WebGLMessageListener: the page called an unknown operation " + std::string(method));
    return false;
}

void WebGLMessageListener::FireWheelWebGLPurchaseResponse(std::string response) {
    Publish(NotificationNames::WebGLPurchaseFireSpinResponse, "FireWheelWebGLPurchaseResponse",
            std::move(response));
}

void WebGLMessageListener::CoinStoreWebGLPurchaseResponse(std::string response) {
    Publish(NotificationNames::WebGLPurchaseCoinResponse, "CoinStoreWebGLPurchaseResponse",
            std::move(response));
}

void WebGLMessageListener::SpecialOfferWebGLPurchaseResponse(std::string response) {
    Publish(NotificationNames::WebGLBuySpecialOfferResponse, "SpecialOfferWebGLPurchaseResponse",
            std::move(response));
}

void WebGLMessageListener::Publish(std::string_view name, std::string_view operation, std::string text) {
    log("WebGLMessageListener." + std::string(operation));
    // The payload type is spelled out because subscribers have to read the event as a std::string.
    _eventsManager->Publish<std::string>(name, text);
}

void WebGLMessageListener::HandleQuickBuy() {
    log("WebGLMessageListener.HandleQuickBuy");
    DialogManager::Instance().ShowDialog(MakeDialog<CoinStoreDialogData>());
}

void WebGLMessageListener::HandleBranchRwrd(std::string code) {
    log("WebGLMessageListener.HandleBranchRwrd: " + code);
    if (Services::DeepLinkService::CanRedeem(*_sessionModel)) {
        _apiService->CollectSmartLink(_sessionModel->CmsId(), std::move(code));
    } else {
        // Only one code is held: a second one that comes before redeeming is possible replaces the
        // first.
        Services::DeepLinkService::RewardKey() = std::move(code);
    }
}

void WebGLMessageListener::TeakBonus(std::string text) {
    log("WebGLMessageListener.HandleTeakNotification response = " + text);
    const auto model = TeakDataModel::FromJson(text);
    if (!model) {
        logWarning("WebGLMessageListener.TeakBonus: the notice is no JSON object of its kind");
        return;
    }
    // A notice without Data counts as one with empty text. With Error unset and Data "500" the
    // dialog reads "You received $500"; with Error set, Data is shown alone as the reason.
    const std::string data = model->Data.value_or("");
    log("model.Data = " + data);
    log(std::string("model.Error = ") + (model->Error ? "True" : "False"));
    // No action on the button: the dialog closes itself, and closing it twice would announce the
    // empty queue twice.
    auto dialog = model->Error
                      ? MakeDialog<GenericDialogData>("Oops", data, "Close")
                      : MakeDialog<GenericDialogData>("Congratulations", "You received $" + data, "Close");
    DialogManager::Instance().ShowDialog(std::move(dialog));
}

void WebGLMessageListener::BackToLobby() {
    log("WebGLMessageListener.BackToLobby");
    // In the lobby already, the call publishes nothing, so a repeated call starts no second screen
    // change.
    if (_screensAndDialogsModel->IsInLobby) return;
    _eventsManager->Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
}

}  // namespace Quimbel
