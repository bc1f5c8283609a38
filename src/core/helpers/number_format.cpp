#include "core/helpers/number_format.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

namespace Quimbel {

std::string FormatOptionalDigits(double value, int decimals) {
    const auto scale = static_cast<std::int64_t>(std::pow(10, decimals));
    const auto scaled = static_cast<std::int64_t>(std::round(std::abs(value) * static_cast<double>(scale)));
    const std::int64_t whole = scaled / scale;
    std::string fraction = decimals > 0 ? fmt::format("{:0{}}", scaled % scale, decimals) : "";
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = whole > 0 ? std::to_string(whole) : "";
    if (!fraction.empty()) text += "." + fraction;
    if (!text.empty() && value < 0) text.insert(0, "-");
    return text;
}

}  // namespace Quimbel
