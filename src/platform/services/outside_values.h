#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quimbel {

// A value that an outside service hands to the game: a push notification's data, a link's parameters.
using OutsideValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;
// Keys and values in the order the service gave them.
using OutsideValues = std::vector<std::pair<std::string, OutsideValue>>;

// Text keys and values in the order they were added: attribution events, push tags.
using TextValues = std::vector<std::pair<std::string, std::string>>;

}  // namespace Quimbel
