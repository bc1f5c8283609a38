/*
 * Plays an in-app store whose paid purchases live as a JSON list in a key-value store. A buy goes
 * from InitiatePurchase through the sheet to Answer, which saves the transaction and then hands it
 * to the listener. It leaves the list when the listener returns Complete or when
 * ConfirmPendingPurchase is called. Initialize has to come first, since without a listener a
 * result reaches nobody. Replies to Initialize and to a refused buy wait in a queue for the next
 * BeforeFrame.
 */
#include "platform/services/store/sandbox_store_service.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/storage/key_value_store.h"
#include "platform/engine/time/clock.h"

namespace Quimbel::Store {
namespace {

using nlohmann::json;

constexpr const char* OpenKey = "OpenTransactions";
constexpr const char* CounterKey = "NextTransaction";
constexpr const char* DeviceKey = "Device";

}  // namespace

SandboxStoreService::SandboxStoreService(Sheet sheet, KeyValueStore* file)
    : _sheet(std::move(sheet)), _file(file) {}

KeyValueStore& SandboxStoreService::File() {
    // A store passed to the constructor is only pointed to, so it must outlive the service.
    return _file ? *_file : Storage::Open("Store");
}

void SandboxStoreService::Initialize(IStoreListener& listener, const Tracked& owner,
                                     std::vector<std::string> productIds) {
    _listener = &listener;
    _owner = &owner;
    std::vector<Product> products;
    for (std::string& id : productIds) products.push_back({.Id = std::move(id)});
    // The service answers later, as a real one does, with the new catalogue, and hands over what is
    // still open; until then a buy goes by the catalogue it had.
    Later([this, products = std::move(products)]() mutable {
        // The owner may have gone since Initialize was called; the old catalogue then stays.
        if (!Listener()) return;
        _products = std::move(products);
        Listener()->OnInitialized(*this);
        // Open returns a copy, so a delivery that confirms its purchase can rewrite the stored
        // list without disturbing this loop.
        for (const OpenTransaction& open : Open()) Deliver(open);
    });
}

const Product* SandboxStoreService::WithId(std::string_view id) const {
    for (const Product& product : _products)
        if (product.Id == id) return &product;
    return nullptr;
}

void SandboxStoreService::InitiatePurchase(const std::string& productId) {
    // An unconfirmed purchase blocks only its own product, while a sheet on screen blocks every
    // product: with "a" still open, a buy of "a" is refused but "b" gets its sheet.
    const bool pending = std::ranges::any_of(Open(), [&](auto& open) { return open.ProductId == productId; });
    if (_sheetUp || pending) {
        // Put off so that the listener is not called back from inside its own InitiatePurchase
        // call.
        Later([this, productId] {
            if (Listener())
                Listener()->OnPurchaseFailed({.Id = productId},
                                             PurchaseFailureReason::ExistingPurchasePending,
                                             "A purchase of this product is still open.");
        });
        return;
    }
    // Set before the sheet is shown, because a sheet function may answer at once; set afterwards,
    // the flag would undo the reset in Answer and block every later buy.
    _sheetUp = true;
    _sheet({.Service = "In-app purchase",
            .Question = "Buy " + productId + "? No money moves.",
            .AcceptText = "PAY",
            .Player = productId,
            .Caption = "PRODUCT",
            .CancelText = "CANCEL",
            .ErrorText = "DECLINE"},
           Weak(*this, [this, productId](SandboxChoice choice) { Answer(productId, choice); }));
}

void SandboxStoreService::Answer(const std::string& productId, SandboxChoice choice) {
    // Cleared first, so that the listener can start another purchase from within its callback.
    _sheetUp = false;
    if (choice != SandboxChoice::Accept) {
        const bool cancelled = choice == SandboxChoice::Cancel;
        if (Listener())
            Listener()->OnPurchaseFailed(
                {.Id = productId},
                cancelled ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::PaymentDeclined,
                cancelled ? "The player cancelled." : "The payment was declined.");
        return;
    }
    OpenTransaction paid{.ProductId = productId, .TransactionID = NextTransactionId()};
    // The same transaction id goes into the saved entry, the receipt and the payload's orderId.
    // The payload is JSON text inside the receipt's JSON, so a reader has to parse twice.
    paid.Receipt =
        WriteReceipt({.Store = "GooglePlay",
                      .TransactionID = paid.TransactionID,
                      .Payload = json{{"productId", productId}, {"orderId", paid.TransactionID}}.dump()});
    auto open = Open();
    open.push_back(paid);
    // Must come before Deliver: a listener that returns Complete leads to ConfirmPendingPurchase,
    // which looks for the entry in the stored list.
    Save(open);
    Log::Info(fmt::format("Sandbox store: {} paid as {}", productId, paid.TransactionID));
    if (!HoldDeliveries) Deliver(paid);
}

void SandboxStoreService::Deliver(const OpenTransaction& open) {
    if (!Listener()) return;  // it waits for the next set-up
    const Product product{.Id = open.ProductId, .Receipt = open.Receipt, .TransactionID = open.TransactionID};
    // Pending leaves the entry in the list, and it is delivered again at the next set-up.
    if (Listener()->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(open.ProductId);
}

void SandboxStoreService::ConfirmPendingPurchase(const std::string& productId) {
    auto open = Open();
    const auto found = std::ranges::find(open, productId, &OpenTransaction::ProductId);
    if (found == open.end()) {
        Log::Info(fmt::format("Sandbox store: no open purchase of {} to confirm", productId));
        return;
    }
    // Removes one entry, the first of that product.
    open.erase(found);
    Save(open);
}

std::vector<OpenTransaction> SandboxStoreService::Open() const {
    auto* self = const_cast<SandboxStoreService*>(this);
    const auto text = self->File().GetText(OpenKey);
    std::vector<OpenTransaction> open;
    // With exceptions off, unreadable text gives a value that is not an array, so it counts as an
    // empty list.
    const auto list = json::parse(text.value_or("[]"), nullptr, false);
    if (!list.is_array()) return open;
    for (const auto& each : list) {
        if (!each.is_object()) continue;
        // A missing key reads as empty text.
        open.push_back({each.value("product", ""), each.value("transaction", ""), each.value("receipt", "")});
    }
    return open;
}

void SandboxStoreService::Save(const std::vector<OpenTransaction>& open) {
    json list = json::array();
    for (const auto& each : open)
        list.push_back(
            {{"product", each.ProductId}, {"transaction", each.TransactionID}, {"receipt", each.Receipt}});
    File().SetText(OpenKey, list.dump());
}

// Unique on this device and across devices: a number that grows, after a mark drawn once per device.
std::string SandboxStoreService::NextTransactionId() {
    KeyValueStore& file = File();
    if (!file.GetText(DeviceKey))
        file.SetText(DeviceKey, fmt::format("{:08x}", Chance().Range(0, 0x7fffffff)));
    const int next = file.GetInt(CounterKey).value_or(1);
    // Stored before the id is used, so an interrupted purchase skips a number and does not repeat
    // it. With mark 0012ab34 and counter 7 the id is SANDBOX.0012ab34.7 and 8 is stored.
    file.SetInt(CounterKey, next + 1);
    return fmt::format("SANDBOX.{}.{}", *file.GetText(DeviceKey), next);
}

void SandboxStoreService::Later(std::function<void()> action) {
    // Only the first waiting action subscribes; the others run in the same pass.
    if (_later.empty()) Engine::Current().BeforeFrame.Add(*this, [this] { RunLater(); });
    _later.push_back(std::move(action));
}

void SandboxStoreService::RunLater() {
    // Unsubscribing and emptying the queue both come before the actions run. An action that calls
    // Later then finds an empty queue and subscribes again; removing afterwards would drop that
    // subscription and strand its action.
    Engine::Current().BeforeFrame.Remove(*this);
    auto due = std::exchange(_later, {});
    for (auto& action : due) action();
}

}  // namespace Quimbel::Store
