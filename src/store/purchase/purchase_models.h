#pragma once

#include <string>

#include "platform/engine/base/decimal.h"
#include "platform/services/store/store_service.h"

namespace Quimbel {

// The payload of "PurchaserSetup": the store became ready, or why something failed.
struct PurchaseFailedModel {
    bool Success = false;
    Store::PurchaseFailureReason FailureReason = Store::PurchaseFailureReason::PurchasingUnavailable;
};

// "VERIFY_PAYMENT_ANDROID": a delivered purchase with its receipt text as the store gave it.
struct VerifyPaymentAndroidModel {
    std::string PackageSignature;
    Store::IStoreController* StoreController = nullptr;
    Decimal PackagePrice;
    bool IsFirstDeposit = false;
    std::string ReceiptJson;
    std::string ProductId;
};

// "VERIFY_PAYMENT_APPLE": a delivered purchase with its receipt read.
struct VerifyPaymentAppleModel {
    std::string PackageSignature;
    Store::UnifiedReceipt unifiedReceipt;
    Store::IStoreController* StoreController = nullptr;
    Decimal PackagePrice;
    bool IsFirstDeposit = false;
    std::string ProductId;
};

// The store controller of the latest set-up and the product being bought, shared by every purchaser
// of the application.
struct PurchaseState {
    Store::IStoreController* m_StoreController = nullptr;
    bool m_StoreExtensionProvider = false;
    std::string kProductIDConsumable = "consumable";
};

}  // namespace Quimbel
