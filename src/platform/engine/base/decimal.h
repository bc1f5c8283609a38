#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quimbel {

// A decimal number that keeps its scale, for prices: "4.50" stays 4.50, two digits after the point,
// and is never rounded through a binary fraction.
class Decimal {
public:
    Decimal() = default;
    // units × 10^-scale: Decimal(450, 2) is 4.50.
    explicit Decimal(std::int64_t units, int scale = 0);

    // Plain decimal text: an optional sign, digits, an optional point and digits ("-12.340"). No
    // exponent, no separators, at most 18 digits in all.
    static std::optional<Decimal> Parse(std::string_view text);

    std::int64_t Units() const { return _units; }
    int Scale() const { return _scale; }
    double ToDouble() const;
    // With its own scale: "4.50".
    std::string ToString() const;

    // By value: 4.5 equals 4.50.
    friend bool operator==(const Decimal& left, const Decimal& right) { return left <=> right == 0; }
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

private:
    std::int64_t _units = 0;
    int _scale = 0;
};

}  // namespace Quimbel
