#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/sandbox/sandbox_sheet.h"
#include "platform/services/store/store_service.h"

namespace Quimbel {
class KeyValueStore;
}

namespace Quimbel::Store {

// A purchase paid for and not yet confirmed, as the store keeps it across runs.
struct OpenTransaction {
    std::string ProductId;
    std::string TransactionID;
    std::string Receipt;
};

// The store of the sandbox: every registered id is on sale, and a purchase is a sheet over the game
// with pay, cancel and decline. A paid purchase is written down before anyone hears of it and stays
// open until it is confirmed, so that it is handed over again at every set-up, in this run or the next.
class SandboxStoreService final : public IStoreService, public IStoreController, public Tracked {
public:
    using Sheet = std::function<void(const SandboxSheetRequest&, SandboxSheet::Answer)>;

    // `file` keeps the open transactions (the store "Store" of the application when null).
    explicit SandboxStoreService(Sheet sheet = ShowSandboxSheet, KeyValueStore* file = nullptr);

    void Initialize(IStoreListener& listener, const Tracked& owner,
                    std::vector<std::string> productIds) override;
    void ClearTransactionLog() override {}

    const Product* WithId(std::string_view id) const override;
    std::vector<Product> All() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    std::vector<OpenTransaction> Open() const;
    // Tests: a paid purchase is written down and then told to nobody, as when the program ends at
    // that moment.
    bool HoldDeliveries = false;

private:
    void Answer(const std::string& productId, SandboxChoice choice);
    void Deliver(const OpenTransaction& open);
    void Later(std::function<void()> action);
    void RunLater();
    std::string NextTransactionId();
    void Save(const std::vector<OpenTransaction>& open);
    KeyValueStore& File();

    Sheet _sheet;
    KeyValueStore* _file;
    // The listener, heard while its owner lives.
    IStoreListener* Listener() const { return _owner ? _listener : nullptr; }
    IStoreListener* _listener = nullptr;
    Ref<const Tracked> _owner;
    std::vector<Product> _products;
    bool _sheetUp = false;
    std::deque<std::function<void()>> _later;
};

}  // namespace Quimbel::Store
