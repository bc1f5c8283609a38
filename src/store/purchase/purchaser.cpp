/*
 * Takes a buy from set-up to verification. InitializePurchasing registers the products with this
 * object as listener, OnInitialized keeps the controller in the shared PurchaseState,
 * BuyConsumable buys through it, and ProcessPurchase passes what the store delivers to Verify,
 * which publishes it by platform. Failures of the set-up, the start of a buy and the store all
 * leave through PublishSetup, which also ends the running buy. The signature is kept both in
 * memory and in the player prefs, so a purchase delivered after a restart can still be tied to it.
 */
#include "store/purchase/purchaser.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/storage/key_value_store.h"
#include "platform/services/device/platform_identity.h"

namespace Quimbel {

using Store::PurchaseFailureReason;
using Store::PurchaseProcessingResult;

void Purchaser::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _store = &injector.Get<Store::IStoreService>();
    _shared = &injector.Get<PurchaseState>();
    _eventsManager = &injector.Get<EventsManager>();
}

void Purchaser::InitializePurchasing(std::string userCmsId, std::vector<std::string> products,
                                     ApiService* apiService) {
    // Assigned before SetCulture below, which already sends a record through it. A null argument
    // keeps the client of an earlier set-up.
    if (apiService) {
        _apiService = apiService;
    } else {
        LogHelper::Error("InitializePurchasing: apiService is null - ERROR");
    }
    // Read before SetCulture(false) replaces it; read afterwards, it would be en-US and there
    // would be nothing else to restore.
    defaultCulture = NumberCulture::Current();
    enUS = NumberCulture::EnUS();
    SetCulture(false);
    _userCmsId = std::move(userCmsId);
    // SetCulture fills and sends its own record in the same _diagnostics, so this record can only
    // begin after that call.
    _diagnostics.Begin("InitializePurchasing");
    _diagnostics.Add("{0} InitializePurchasing: configuring the standard purchasing module", "consumables",
                     true);
    std::vector<std::string> ids;
    for (const std::string& product : products) {
        // BuyConsumable applies the same change before its lookup, so both sides must keep using
        // FixProductName or an id with a comma would not match.
        std::string id = FixProductName(product);
        _diagnostics.Add("{0} InitializePurchasing: product name BEFORE fix", product, true);
        _diagnostics.Add("{0} InitializePurchasing: product name AFTER fix", id, true);
        _diagnostics.Add("{0} InitializePurchasing: adding product ID:", id, true);
        ids.push_back(std::move(id));
    }
    // A log that cannot be cleared does not stop the set-up; the error only becomes an entry in
    // the record.
    try {
        _store->ClearTransactionLog();
    } catch (const std::exception& error) {
        _diagnostics.Add("{0} InitializePurchasing: exception in deleting Transaction log - ", error.what(),
                         true);
    }
    _store->Initialize(*this, *this, std::move(ids));
    _diagnostics.Add("{0} InitializePurchasing: starting the store service",
                     "begin initializing the store with all products", true);
    _diagnostics.Send(_apiService);
}

void Purchaser::SetCulture(bool useDefault) {
    if (!defaultCulture || !enUS) return;
    // Current() is assigned through, so the change reaches everything that formats with it, not
    // just this purchaser. _inEnUS remembers whether OnDisable and OnDestroy still have something
    // to put back.
    NumberCulture::Current() = useDefault ? *defaultCulture : *enUS;
    _inEnUS = !useDefault;
    _diagnostics.Begin("SetCulture");
    _diagnostics.Add("SetCulture: Current Cullture", NumberCulture::Current().Name);
    _diagnostics.Send(_apiService);
}

void Purchaser::OnDisable() {
    // Without the check, a disable that comes before a set-up or after a restore would call
    // SetCulture for nothing or send a second record.
    if (_inEnUS) SetCulture(true);
    BaseBehaviour::OnDisable();
}

// A dialog that is taken away is not disabled first. The application may be going too, so nothing is
// sent from here.
void Purchaser::OnDestroy() {
    // If OnDisable ran first, _inEnUS is already false and a culture set by someone else since
    // then is left alone.
    if (_inEnUS && defaultCulture) NumberCulture::Current() = *defaultCulture;
    _inEnUS = false;
    BaseBehaviour::OnDestroy();
}

// "pack_4,99" becomes "pack_4.99"; a name without commas comes back unchanged.
std::string Purchaser::FixProductName(std::string name) {
    std::ranges::replace(name, ',', '.');
    return name;
}

// The state is shared, so a purchaser can be ready through the set-up of another one.
bool Purchaser::IsInitialized() {
    return _shared->m_StoreController && _shared->m_StoreExtensionProvider;
}

void Purchaser::BuyConsumable(std::string id, std::string PackageSignature, Decimal packagePrice) {
    const std::string fixed = FixProductName(id);
    _packageSignature = std::move(PackageSignature);
    _packagePrice = packagePrice;
    // Set before BuyProductID, which clears it again through PublishSetup when the buy cannot
    // start. Set afterwards, it would leave BuyInProgress() true for a buy that had already
    // failed.
    _buying = true;
    _shared->kProductIDConsumable = fixed;
    // Stored before the store is asked, so that TakeStoredSignature can find it when the purchase
    // reaches a purchaser with no signature in memory. ForgetRecovery also compares against this
    // key to see which buy the recovery data belongs to.
    PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseGeneratedKey, _packageSignature);
    BuyProductID(_shared->kProductIDConsumable);
    // BuyProductID returns no result, so this record goes out whether or not the buy started; a
    // failed start shows in the log and as a SetupEvent.
    _diagnostics.Begin("BuyConsumable");
    _diagnostics.Add("{0} BuyConsumable - id BEFORE fix", id);
    _diagnostics.Add("{0} BuyConsumable - id AFTER fix", fixed);
    _diagnostics.Add(" BuyConsumable",
                     fmt::format("======== BuyConsumable || id={}, PackageSignature={}, packagePrice={}",
                                 fixed, _packageSignature, _packagePrice.ToString()));
    _diagnostics.Send(_apiService);
}

void Purchaser::BuyProductID(const std::string& productId) {
    const bool ready = IsInitialized();
    // The controller may still be null before a set-up, so it is only asked when ready. An unknown
    // id and a missing set-up both end as a null product and take the failure path below.
    const Store::Product* product = ready ? _shared->m_StoreController->WithId(productId) : nullptr;
    if (product && product->AvailableToPurchase) {
        LogHelper::Log(fmt::format("Purchasing product asychronously: '{}'", product->Id));
        // This only starts the purchase; its result arrives through ProcessPurchase or
        // OnPurchaseFailed, and _buying stays true until then.
        _shared->m_StoreController->InitiatePurchase(product->Id);
        return;
    }
    PublishSetup(false, PurchaseFailureReason::PurchasingUnavailable);
    LogHelper::Log(
        ready ? "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
                "for purchase"
              : "BuyProductID FAIL. Not initialized.");
}

void Purchaser::PublishSetup(bool success, PurchaseFailureReason reason) {
    // Cleared before publishing, so a subscriber that asks BuyInProgress() already sees the buy as
    // ended. A successful set-up leaves it alone, because it says nothing about a running buy.
    if (!success) _buying = false;
    _eventsManager->Publish(SetupEvent, PurchaseFailedModel{success, reason});
}

void Purchaser::OnInitialized(Store::IStoreController& controller) {
    _shared->m_StoreController = &controller;
    _diagnostics.Begin("OnInitialized");
    _diagnostics.Add("{0} OnInitialized:", "PASS", true);
    // The doubled braces come out of fmt as a plain "{0}", which Add then numbers. The "PASS"
    // entry took 0, so the first product gets 1, as in
    // "1_OnInitialized:_product_a_is_available_for_purchase" for the id "a".
    for (const Store::Product& product : controller.All())
        _diagnostics.Add(fmt::format("{{0}} OnInitialized: product {} is available for purchase", product.Id),
                         product.Id, true);
    // IsInitialized() needs this flag as well as the controller, so it must be set before
    // PublishSetup: a subscriber may start a buy straight from the event.
    _shared->m_StoreExtensionProvider = true;
    _diagnostics.Add("{0} OnInitialized: get new PurchaseFailedModel", "Success: True", true);
    _diagnostics.Send(_apiService);
    // The reason is just the model's default value and means nothing while Success is true.
    PublishSetup(true, PurchaseFailureReason::PurchasingUnavailable);
}

void Purchaser::OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& message) {
    _diagnostics.Begin("OnInitializeFailed");
    _diagnostics.Add("{0} OnInitializeFailed: InitializationFailureReason", EnumName(reason), true);
    _diagnostics.Add("{0} OnInitializeFailed: get new PurchaseFailedModel", "Success: False, " + message,
                     true);
    _diagnostics.Send(_apiService);
    // The model has no field for an InitializationFailureReason, so subscribers get Unknown and
    // the store's reason and message are found only in the record.
    PublishSetup(false, PurchaseFailureReason::Unknown);
}

void Purchaser::OnPurchaseFailed(const Store::Product& product, PurchaseFailureReason reason,
                                 const std::string& message) {
    LogHelper::Log(fmt::format("OnPurchaseFailed: FAIL. Product: {}, PurchaseFailureReason: {}, Message: {}",
                               product.Id, EnumName(reason), message));
    // Unlike a failed set-up, the store's own reason is passed on unchanged; the message is only
    // logged.
    PublishSetup(false, reason);
}

// The result tells the store whether the delivery is finished: Pending keeps the purchase open
// until it is confirmed, Complete closes it at once.
PurchaseProcessingResult Purchaser::ProcessPurchase(const Store::Product& product) {
    const auto receipt = Store::ParseReceipt(product.Receipt.value_or(""));
    LogHelper::Log("----- storeIdentifier: " + product.Id);
    LogHelper::Log("----- transactionIdentifier: " + product.TransactionID.value_or(""));
    if (!receipt || receipt->Payload.empty()) {
        // The player who is buying is not left behind the spinner: their buy ends here, and the
        // purchase stays open at the store for a later set-up.
        if (BuyInProgress()) PublishSetup(false, PurchaseFailureReason::Unknown);
        return PurchaseProcessingResult::Pending;
    }
    // The stored signature is consulted only when none is in memory, so a buy made in this session
    // uses its own.
    if (_packageSignature.empty() && !TakeStoredSignature()) return PurchaseProcessingResult::Complete;
    Verify(product, *receipt);
    // On a handheld the purchase stays open until the verification command confirms it after an
    // accepted reply.
    return Identity().IsHandheld() ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
}

// A purchase handed over again, typically after a restart: the signature of the last buy is the
// one it was started with.
bool Purchaser::TakeStoredSignature() {
    // The flag blocks a single recovery: it is reset here, so the next delivery without a
    // signature is tried again.
    if (PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseRecoveryMade, false)) {
        LogHelper::Log("Purchase Recovery Canceled: Already done manually after relogin.");
        PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseRecoveryMade, false);
        return false;
    }
    LogHelper::Log("Purchase Recovery: Retry sending last purchase params to the server...");
    _packageSignature = PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseGeneratedKey, "");
    if (!_packageSignature.empty()) return true;
    LogHelper::Log("Purchase Recovery Canceled: No Package Signature found.");
    PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseRecoveryMade, false);
    return false;
}

void Purchaser::Verify(const Store::Product& product, const Store::UnifiedReceipt& receipt) {
    // Receipt is dereferenced without a check; ProcessPurchase calls this only after a receipt
    // with a payload was read from it.
    const std::string& receiptText = *product.Receipt;
    _buying = false;  // the verification has it now
    switch (Identity().Platform) {
        case RuntimePlatform::Android:
            LogHelper::Log("kProductIDConsumable: " + product.Id);
            // Together with the PurchaseGeneratedKey written by BuyConsumable, these are the four
            // keys that ForgetRecovery removes once the purchase is accepted.
            PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseTransactionID, product.TransactionID.value_or(""));
            PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseProof, receiptText);
            PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseProductID, product.Id);
            // The proof is what a restart recovers an unverified purchase from: on the disk first.
            Storage::Flush();
            // The fields are filled by position, so their order in the model matters. The false is
            // IsFirstDeposit; the commands do not read it and publish the value from the reply
            // instead.
            _eventsManager->Publish(NotificationNames::VerifyPaymentAndroid,
                                    VerifyPaymentAndroidModel{_packageSignature, _shared->m_StoreController,
                                                              _packagePrice, false, receiptText, product.Id});
            // Otherwise TakeStoredSignature could refuse this purchase when it is handed over
            // again.
            PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseRecoveryMade, false);
            break;
        case RuntimePlatform::IPhone:
            LogHelper::Log("ProcessPurchase IPhonePlayer");
            LogHelper::Log(receipt.Store);
            _eventsManager->Publish(
                NotificationNames::VerifyPaymentApple,
                VerifyPaymentAppleModel{_packageSignature, receipt, _shared->m_StoreController, _packagePrice,
                                        false, product.Id});
            break;
        case RuntimePlatform::Web:
            _eventsManager->Publish(PurchaseResponsePayload{});
            LogHelper::Warning("Warning, should not get here");
            break;
    }
}

void Purchaser::SendAppsflyerSuccessfulPurchase(std::string amount, bool isFtd) {
    LogHelper::Log(fmt::format("first time deposit: {}", isFtd));
    // A first deposit publishes two events with the same amount, the deposit and then the
    // purchase; a later one publishes only the purchase.
    if (isFtd)
        _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent,
                                AppsFlyerVo("unity_first_time_deposit_v2", amount));
    _eventsManager->Publish(NotificationNames::SendAppsFlyerEvent, AppsFlyerVo("unity_purchase", amount));
    LogHelper::Log("new purchase sent");
}

void ShowPurchaseCancelled() {
    MakeDialog<GenericDialogData>("Purchase Cancelled",
                                  "Your recent purchase was not processed.\r\nPlease click OK and try again!",
                                  "OK")
        ->Show();
}

}  // namespace Quimbel
