/*
 * Formats a double by a text pattern in two stages. Read reduces the pattern to a Shape of digit
 * counts and the bounds of its numeric part; Format rounds the value to a string of digits, splits
 * and trims it to that Shape, and puts the surrounding text back. Separators come from the current
 * NumberCulture at the time of the call.
 */
#include "core/helpers/number_format.h"

#include <fmt/format.h>

#include <cmath>

#include "core/helpers/number_culture.h"

namespace Quimbel {
namespace {

bool IsDigit(char c) {
    return c == '#' || c == '0';
}

// The numeric part of a pattern: how many digits it asks for on each side of the point.
struct Shape {
    std::size_t From = 0, To = 0;  // where the numeric part lies in the pattern
    int MinInteger = 0, MinDecimals = 0, MaxDecimals = 0;
    bool Groups = false;
};

// "#,##0" gives From 0, To 5, MinInteger 1 and Groups; "0.00" gives MinInteger 1 and both decimal
// counts 2.
Shape Read(std::string_view pattern) {
    Shape shape;
    const std::size_t first = pattern.find_first_of("#0");
    // Without a digit mark the whole pattern counts as leading text, and the number is appended to
    // it.
    if (first == std::string_view::npos) return {pattern.size(), pattern.size()};
    std::size_t last = first;
    for (std::size_t i = first; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (!IsDigit(c) && c != ',' && c != '.') break;
        // Only digit marks move the end, so a trailing comma or point, as in "0, won", stays
        // literal text.
        if (IsDigit(c)) last = i;
    }
    shape.From = first;
    shape.To = last + 1;
    bool decimals = false;
    for (std::size_t i = shape.From; i < shape.To; ++i) {
        const char c = pattern[i];
        if (c == '.') decimals = true;
        if (c == ',' && !decimals) shape.Groups = true;
        if (!IsDigit(c)) continue;
        if (decimals) {
            ++shape.MaxDecimals;
            if (c == '0') shape.MinDecimals = shape.MaxDecimals;
        } else if (c == '0' || shape.MinInteger > 0) {
            ++shape.MinInteger;
        }
    }
    return shape;
}

std::string Grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The digits left decide the place: 1234567 gets separators before 2 and 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += NumberCulture::Current().GroupSeparator;
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const Shape shape = Read(pattern);
    // Scaling first turns the wanted decimals into whole digits, so one rounding serves both
    // parts.
    const double scaled = std::round(std::abs(value) * std::pow(10.0, shape.MaxDecimals));
    std::string digits = fmt::format("{:.0f}", scaled);
    // Guarantees a digit before the split: 0.05 under "0.00" scales to "5", is padded to "005" and
    // splits into "0" and "05".
    if (digits.size() <= static_cast<std::size_t>(shape.MaxDecimals))
        digits.insert(0, shape.MaxDecimals + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - shape.MaxDecimals);
    std::string fraction = digits.substr(digits.size() - shape.MaxDecimals);
    // An all-zero part is erased completely; MinInteger then decides whether a zero is shown, so
    // "#" writes 0 as empty text.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < static_cast<std::size_t>(shape.MinInteger))
        whole.insert(0, shape.MinInteger - whole.size(), '0');
    while (fraction.size() > static_cast<std::size_t>(shape.MinDecimals) && fraction.back() == '0')
        fraction.pop_back();
    std::string number = shape.Groups ? Grouped(whole) : whole;
    if (!fraction.empty()) number += NumberCulture::Current().DecimalPoint + fraction;
    // Testing the rounded value avoids a minus on zero: -0.4 under "0" is "0". The sign precedes
    // the prefix, as in "-$5".
    const bool negative = value < 0 && scaled != 0;
    return std::string(negative ? "-" : "") + std::string(pattern.substr(0, shape.From)) + number +
           std::string(pattern.substr(shape.To));
}

}  // namespace Quimbel
