#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/base_behaviour.h"
#include "core/helpers/number_culture.h"
#include "platform/engine/base/decimal.h"
#include "platform/services/store/store_service.h"
#include "store/purchase/purchase_diagnostics.h"
#include "store/purchase/purchase_models.h"

namespace Quimbel {

class ApiService;
class EventsManager;

// The purchase component that every buying dialog carries: it registers the dialog's products,
// starts a buy, hears the store, keeps what recovers an interrupted purchase, and hands every
// delivered purchase to verification. Its results come back on the bus: "PurchaserSetup" for the
// store's answers and failures, a `PurchaseResponsePayload` once the back end has seen the purchase.
class Purchaser final : public BaseBehaviour, public Store::IStoreListener {
public:
    static constexpr std::string_view SetupEvent = "PurchaserSetup";

    void InitializePurchasing(std::string userCmsId, std::vector<std::string> products,
                              ApiService* apiService);
    void BuyConsumable(std::string id, std::string PackageSignature, Decimal packagePrice);
    void SendAppsflyerSuccessfulPurchase(std::string amount, bool isFtd);
    bool IsInitialized();
    std::string FixProductName(std::string name);
    // A buy of this purchaser is between its start and its store failure or verified result.
    bool BuyInProgress() const { return _buying; }

    void OnInitialized(Store::IStoreController& controller) override;
    void OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& message) override;
    Store::PurchaseProcessingResult ProcessPurchase(const Store::Product& product) override;
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason,
                          const std::string& message) override;

protected:
    void Inject(Injector& injector) override;
    // The dialog is closing: numbers are written in the culture found at set-up again.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Writes numbers in the culture found at set-up, or in en-US; nothing before a set-up.
    void SetCulture(bool useDefault);
    void BuyProductID(const std::string& productId);
    void PublishSetup(bool success, Store::PurchaseFailureReason reason);
    bool TakeStoredSignature();
    void Verify(const Store::Product& product, const Store::UnifiedReceipt& receipt);

    Store::IStoreService* _store = nullptr;
    PurchaseState* _shared = nullptr;
    EventsManager* _eventsManager = nullptr;
    ApiService* _apiService = nullptr;
    std::string _userCmsId;
    std::string _packageSignature;
    Decimal _packagePrice;
    bool _buying = false;
    std::optional<NumberCulture> defaultCulture, enUS;
    bool _inEnUS = false;
    PurchaseDiagnostics _diagnostics{"PurchaseIssuePurchaser"};
};

// The notice that every buying dialog shows for a purchase the player cancelled in the store's sheet.
void ShowPurchaseCancelled();

}  // namespace Quimbel
