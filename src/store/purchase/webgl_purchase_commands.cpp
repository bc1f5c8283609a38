/*
 * Turns the hosting page's JSON payment result into either a PurchaseResponsePayload or a failure
 * shown to the player. Execute reads the text with ReadWebGLPurchaseResponse and publishes a paid
 * purchase only for the status "completed". Unreadable text and every other status end in Fail.
 */
#include "store/purchase/webgl_purchase_commands.h"

#include <nlohmann/json.hpp>

#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

std::optional<WebGLPurchaseResponseVo> ReadWebGLPurchaseResponse(std::string_view text) {
    // The false switches exceptions off: malformed text yields a discarded value, which the object
    // check below turns into an empty result.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto textOf = [&](const char* key) -> std::optional<std::string> {
        const auto found = json.find(key);
        if (found == json.end() || found->is_null()) return std::nullopt;
        // A bare number is accepted too: 4.99 is dumped as "4.99", so the amount may arrive as a
        // number or as text.
        return found->is_string() ? found->get<std::string>() : found->dump();
    };
    WebGLPurchaseResponseVo result;
    result.Amount = textOf("amount");
    result.Currency = textOf("currency");
    // Only a JSON integer counts; a quoted "12" leaves PaymentId empty.
    if (const auto id = json.find("payment_id"); id != json.end() && id->is_number_integer())
        result.PaymentId = id->get<std::int64_t>();
    result.Quantity = textOf("quantity");
    result.RequestId = textOf("request_id");
    result.SignedRequest = textOf("signed_request");
    result.Status = textOf("status");
    result.ErrorMessage = textOf("message");
    return result;
}

WebGLPurchaseResponseCommand::WebGLPurchaseResponseCommand(Injector& injector, bool closesDialog)
    : _eventsManager(&injector.Get<EventsManager>()), _closesDialog(closesDialog) {}

void WebGLPurchaseResponseCommand::Execute(std::string_view, const Payload& payload) {
    const auto result = ReadWebGLPurchaseResponse(payload.ToString());
    if (!result) return Fail(std::nullopt);
    // A missing status compares unequal and so counts as a failure.
    if (result->Status == "completed") {
        PurchaseResponsePayload paid;
        paid.Success = true;
        // An amount that is no number is taken as nothing paid.
        paid.PurchasePrice = Decimal::Parse(result->Amount.value_or("")).value_or(Decimal{});
        _eventsManager->Publish(paid);
        return;
    }
    Fail(result->Amount);
}

void WebGLPurchaseResponseCommand::Fail(const std::optional<std::string>& amount) const {
    // Must come before the error dialog is shown, or the dismissal could hit that one instead.
    if (_closesDialog) DialogManager::Instance().DismissCurretDialog();
    MakeDialog<GenericDialogData>("ERROR", "Your purchase has failed", "CLOSE")->Show();
    _eventsManager->Publish(NotificationNames::GoToScreen, eScreenType::Lobby);
    AppsFlyerVo event("unity_purchase_error", amount.value_or(""));
    _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent, event);
}

}  // namespace Quimbel
