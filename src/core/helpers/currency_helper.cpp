#include "core/helpers/currency_helper.h"

#include <cmath>
#include <limits>

namespace Quimbel {

std::string CurrencyHelper::ComaFormat3(std::int64_t balance) {
    // The magnitude as unsigned, so that the smallest value has one too.
    const std::uint64_t magnitude = balance < 0 ? 0 - static_cast<std::uint64_t>(balance) : balance;
    const std::string digits = std::to_string(magnitude);
    std::string text = balance < 0 ? "$-" : "$";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string CurrencyHelper::ComaFormat3(double balance) {
    const double whole = std::round(balance);
    // Beyond the 64-bit range the amount is meaningless; show the nearest end rather than overflow.
    constexpr double limit = 9223372036854775807.0;
    if (!(whole < limit)) return ComaFormat3(std::numeric_limits<std::int64_t>::max());
    if (!(whole > -limit)) return ComaFormat3(std::numeric_limits<std::int64_t>::min());
    return ComaFormat3(static_cast<std::int64_t>(whole));
}

}  // namespace Quimbel
