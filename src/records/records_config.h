#pragma once

#include <string_view>

namespace Quimbel {

// The build settings the records need (see cmake/deployment.cmake). The guest token's two fixed texts
// must be the ones the gateway expects of a guest token; they are 11 characters each.
struct RecordsConfig {
    static const std::string_view GuestTokenPrefix;
    static const std::string_view GuestTokenSuffix;
};

}  // namespace Quimbel
