#pragma once

#include <cstdint>
#include <string>

namespace Quimbel {

class CurrencyHelper {
public:
    // "$" and the whole number with "," between groups of three digits, whatever the culture:
    // 1234567 is "$1,234,567", -5 is "$-5".
    static std::string ComaFormat3(std::int64_t balance);
    // Rounded to a whole number first, halves away from zero.
    static std::string ComaFormat3(double balance);
};

}  // namespace Quimbel
