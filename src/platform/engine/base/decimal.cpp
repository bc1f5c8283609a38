/*
 * Parses, prints and compares exact decimals held as an integer count of units and a scale. Parse
 * and ToString work on digits alone, and the comparison brings both sides to one scale without
 * changing either operand.
 */
#include "platform/engine/base/decimal.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Quimbel {
namespace {

// Every 18-digit number fits in a signed 64-bit integer, whereas some 19-digit ones don't, so
// Parse can accumulate units without an overflow check.
constexpr int MaxDigits = 18;

__int128 PowerOfTen(int exponent) {
    __int128 power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

}  // namespace

Decimal::Decimal(std::int64_t units, int scale) : _units(units), _scale(scale) {
    if (scale < 0 || scale > MaxDigits) throw std::out_of_range("A decimal's scale must be 0 to 18");
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    std::int64_t units = 0;
    int digits = 0, scale = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && digits < MaxDigits) {
            units = units * 10 + (c - '0');
            ++digits;
            if (point) ++scale;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

double Decimal::ToDouble() const {
    return static_cast<double>(_units) / std::pow(10.0, _scale);
}

std::string Decimal::ToString() const {
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    const std::uint64_t magnitude = _units < 0 ? 0 - static_cast<std::uint64_t>(_units) : _units;
    // Padding to _scale + 1 digits leaves one before the point: 5 units at scale 2 become "005",
    // then "0.05".
    std::string digits = fmt::format("{:0{}}", magnitude, _scale + 1);
    if (_scale > 0) digits.insert(digits.size() - _scale, ".");
    return _units < 0 ? "-" + digits : digits;
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right) {
    const int scale = std::max(left._scale, right._scale);
    // 4.5 against 4.50 compares 45 * 10 with 450. 64-bit units times at most 10^18 stay within 128
    // bits.
    const __int128 a = left._units * PowerOfTen(scale - left._scale);
    const __int128 b = right._units * PowerOfTen(scale - right._scale);
    return a <=> b;
}

}  // namespace Quimbel
