/*
 * Sends the receipt of a delivered purchase to the back end and turns the reply into a
 * PurchaseResponsePayload on the bus. Each command checks the payload type, copies what the reply
 * will need into an Outcome and gives that to the ApiService call as, or inside, its callback.
 * Outcome treats both platforms alike: an accepted reply confirms the purchase, drops the recovery
 * keys and fills in the balance, while any other reply touches neither store nor keys.
 */
#include "store/purchase/verify_payment_commands.h"

#include <fmt/format.h>

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/helpers/log_helper.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"
#include "store/purchase/purchase_models.h"

namespace Quimbel {
namespace {

// The recovery keys belong to the last buy started; a reply for another purchase leaves them to it.
void ForgetRecovery(const std::string& signature) {
    // If buy "A" was followed by buy "B", a late reply for "A" finds "B" stored and removes
    // nothing.
    if (PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseGeneratedKey, "") != signature) return;
    for (PlayerPrefsKey key : {PlayerPrefsKey::PurchaseTransactionID, PlayerPrefsKey::PurchaseProductID,
                               PlayerPrefsKey::PurchaseGeneratedKey, PlayerPrefsKey::PurchaseProof})
        PlayerPrefsHelper::Remove(key);
}

// What both commands do with the reply.
struct Outcome {
    // The two pointers must stay valid until the reply arrives. The id, signature and price are
    // held by value, so the bus payload need not live that long.
    EventsManager* Events;
    Store::IStoreController* Controller;
    std::string ProductId;
    std::string Signature;
    Decimal Price;

    void operator()(const Api::BasePayload<Api::VerificationPaymentResposne>& reply) const {
        PurchaseResponsePayload payload;
        payload.PurchasePrice = Price;
        // Content is dereferenced below without a check of its own, so this branch relies on
        // Accepted() being true only when there is content.
        if (reply.Accepted()) {
            // With no controller or no such product the confirmation is skipped, but the payment
            // still counts as a success because the back end accepted it.
            if (Controller && Controller->WithId(ProductId)) {
                Controller->ConfirmPendingPurchase(ProductId);
            } else {
                LogHelper::Log("Confirm pending purchase: no product " + ProductId + " in the catalogue");
            }
            // Done after the confirmation, since these keys are what a restart would recover the
            // purchase from.
            ForgetRecovery(Signature);
            payload.Success = true;
            payload.NewBalance = reply.Content->CoinsTotal;
            payload.CoinsBought = reply.Content->CoinRecived;
            payload.IsFirstDeposit = reply.Content->IsFirstDeposit;
        }
        // Published for either outcome, so whoever waits for the buy gets an answer; a rejected
        // one carries only the price.
        Events->Publish(payload);
    }
};

}  // namespace

VerifyPaymentAndroidCommand::VerifyPaymentAndroidCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _apiService(&injector.Get<ApiService>()),
      _eventsManager(&injector.Get<EventsManager>()) {}

void VerifyPaymentAndroidCommand::Execute(std::string_view, const Payload& payload) {
    if (!payload.Is<VerifyPaymentAndroidModel>()) return;
    const auto& m = payload.As<VerifyPaymentAndroidModel>();
    Outcome outcome{_eventsManager, m.StoreController, m.ProductId, m.PackageSignature, m.PackagePrice};
    _apiService->VerifyPaymentAndroid(
        _sessionModel->CmsId(), GamePlatform::Android, m.ReceiptJson, m.PackageSignature,
        [outcome](const Api::BasePayload<Api::VerificationPaymentResposne>& reply) {
            LogHelper::Log(fmt::format("VerifyPaymentAndroidCommand: resp.IsSuccess = {}", reply.IsSuccess));
            // A reply may come without content, so it is checked before this log reads from it.
            if (reply.IsSuccess && reply.Content)
                LogHelper::Log(fmt::format("VerifyPaymentAndroidCommand: resp.ContentIsFirstDeposit = {}",
                                           reply.Content->IsFirstDeposit));
            outcome(reply);
        });
}

VerifyPaymentAppleCommand::VerifyPaymentAppleCommand(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _apiService(&injector.Get<ApiService>()),
      _eventsManager(&injector.Get<EventsManager>()) {}

void VerifyPaymentAppleCommand::Execute(std::string_view, const Payload& payload) {
    if (!payload.Is<VerifyPaymentAppleModel>()) return;
    const auto& m = payload.As<VerifyPaymentAppleModel>();
    // Here the gateway gets the payload and transaction id of the parsed receipt, where Android
    // sends the whole receipt text.
    _apiService->VerifyPaymentApple(
        _sessionModel->CmsId(), GamePlatform::iOS, m.unifiedReceipt.Payload, m.unifiedReceipt.TransactionID,
        m.PackageSignature,
        Outcome{_eventsManager, m.StoreController, m.ProductId, m.PackageSignature, m.PackagePrice});
}

}  // namespace Quimbel
