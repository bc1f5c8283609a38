#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/ref.h"

namespace Quimbel::Store {

// Why a purchase did not go through; the values and names are the store service's own.
enum class PurchaseFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                    SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

// Why the store did not start.
enum class InitializationFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};
BOOST_DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

// What the listener makes of a delivered purchase: Pending keeps the transaction open at the store
// until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// A consumable product of the catalogue. A product with a purchase in hand carries its receipt and
// transaction id; the receipt is the JSON text {"Store", "TransactionID", "Payload"}.
struct Product {
    std::string Id;
    bool AvailableToPurchase = true;
    std::optional<std::string> Receipt;
    std::optional<std::string> TransactionID;
};

// A receipt read from its text.
struct UnifiedReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};
// None when the text is not a receipt object.
std::optional<UnifiedReceipt> ParseReceipt(std::string_view text);
std::string WriteReceipt(const UnifiedReceipt& receipt);

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // None when the catalogue has no product of that id.
    virtual const Product* WithId(std::string_view id) const = 0;
    virtual std::vector<Product> All() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes the open transaction of the product; nothing when it has none.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

// Told on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason,
                                  const std::string& message) = 0;
};

// The platform's in-app purchase service: consumable products by id. Every set-up hands the
// listener, after OnInitialized, each purchase that is still open. The listener is heard only while
// `owner` lives: a purchase that finishes after it is gone stays open for the next set-up.
class IStoreService {
public:
    virtual ~IStoreService() = default;
    virtual void Initialize(IStoreListener& listener, const Tracked& owner,
                            std::vector<std::string> productIds) = 0;
    // Forgets which transactions were processed; throws when the store cannot.
    virtual void ClearTransactionLog() = 0;
};

// The plain desktop program sells nothing: every set-up fails as unavailable.
class UnavailableStoreService final : public IStoreService {
public:
    void Initialize(IStoreListener& listener, const Tracked& owner,
                    std::vector<std::string> productIds) override;
    void ClearTransactionLog() override {}
    static constexpr const char* Message = "In-app purchases are unavailable on this platform.";
};

}  // namespace Quimbel::Store
