/*
 * Turns receipts into JSON text and back, and reports the unavailable store's failed set-up.
 */
#include "platform/services/store/store_service.h"

#include <nlohmann/json.hpp>

namespace Quimbel::Store {

std::optional<UnifiedReceipt> ParseReceipt(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // Unparsable text ends here too, since parsing does not throw.
    if (!json.is_object()) return std::nullopt;
    auto field = [&](const char* name) {
        const auto found = json.find(name);
        // A missing or non-text field becomes empty, so "{}" still gives a receipt.
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    return UnifiedReceipt{field("Store"), field("TransactionID"), field("Payload")};
}

std::string WriteReceipt(const UnifiedReceipt& receipt) {
    return nlohmann::json{
        {"Store", receipt.Store}, {"TransactionID", receipt.TransactionID}, {"Payload", receipt.Payload}}
        .dump();
}

void UnavailableStoreService::Initialize(IStoreListener& listener, const Tracked&, std::vector<std::string>) {
    // Runs inside Initialize, so the listener must be ready before calling it.
    listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, Message);
}

}  // namespace Quimbel::Store
