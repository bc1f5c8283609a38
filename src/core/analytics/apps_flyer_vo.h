#pragma once

#include <string>

namespace Quimbel {

// One attribution event, published on "SEND_APPSFLYER_EVENT".
struct AppsFlyerVo {
    AppsFlyerVo() = default;
    AppsFlyerVo(std::string name, std::string value) : EventName(std::move(name)), Value(std::move(value)) {}

    std::string EventName;
    std::string Value;
};

}  // namespace Quimbel
