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

// The whole coins of an amount in hundredths, the rest dropped: what the counters show.
inline double WholeCoins(std::int64_t hundredths) {
    const std::int64_t coins = hundredths / 100;
    return static_cast<double>(coins);
}

}  // namespace Quimbel
