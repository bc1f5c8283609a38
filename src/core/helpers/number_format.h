#pragma once

#include <string>
#include <string_view>

namespace Quimbel {

// Writes numbers by the custom patterns the game's texts use: "#,##0" is a whole number with the
// culture's separator between groups of three digits, "0.00" keeps two decimals after the culture's
// decimal point, and what stands before the first digit and after the last ("$", " WON!") is written
// as it is. Halves round away from zero; a negative number starts with "-".
class NumberFormat {
public:
    static std::string Format(double value, std::string_view pattern);
};

}  // namespace Quimbel
