#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quimbel {

// The marketing-bonus notice that the hosting page hands to the web build: {"Error", "Data"}.
struct TeakDataModel {
    bool Error = false;
    std::optional<std::string> Data;

    // None for a text that is not such an object.
    static std::optional<TeakDataModel> FromJson(std::string_view text);
};

}  // namespace Quimbel
