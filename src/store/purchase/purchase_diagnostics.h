#pragma once

#include <string>
#include <string_view>

#include "server/api/server_request.h"

namespace Quimbel {

class ApiService;

// A record of one purchase step for the gateway's client log: "message" names the step, and each
// entry's key is the prefix and its label. A label starting with "{0}" carries a running number that
// starts at 0 in each record. Each entry also goes to the device log.
class PurchaseDiagnostics {
public:
    explicit PurchaseDiagnostics(std::string prefix) : _prefix(std::move(prefix)) {}

    void Begin(std::string_view message);
    // With `underscores`, every blank of the label (and of the value) is written as "_".
    void Add(std::string_view label, std::string value, bool underscores = false);
    // Sends and empties the record; without a gateway client only the error log hears of it.
    void Send(ApiService* apiService);

private:
    std::string _prefix;
    Networking::ParameterMap _record;
    int _number = 0;
};

}  // namespace Quimbel
