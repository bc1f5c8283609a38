/*
 * Builds one record at a time: Begin clears it and names the step, Add appends entries, and Send
 * hands it over and clears it again. An Add that follows Send without a Begin goes into a record
 * that has no "message".
 */
#include "store/purchase/purchase_diagnostics.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/log_helper.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

std::string Underscored(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}

}  // namespace

void PurchaseDiagnostics::Begin(std::string_view message) {
    _record = {};
    _number = 0;
    _record.Set("message", std::string(message));
}

void PurchaseDiagnostics::Add(std::string_view label, std::string value, bool underscores) {
    std::string key(label);
    // Only placeholder labels use up a number: the first "{0} A" becomes "0 A", or "0_A" with
    // underscores.
    if (key.starts_with("{0}")) key = std::to_string(_number++) + key.substr(3);
    if (underscores) {
        key = Underscored(std::move(key));
        value = Underscored(std::move(value));
    }
    LogHelper::Log(fmt::format("{} {}", key, value));
    _record.Set(_prefix + key, std::move(value));
}

void PurchaseDiagnostics::Send(ApiService* apiService) {
    if (!apiService) {
        LogHelper::Error("SendLogz: apiService in null - ERROR");
    } else {
        apiService->SendLogzIO(_record);
    }
    _record = {};
    _number = 0;
}

}  // namespace Quimbel
