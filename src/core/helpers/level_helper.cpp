/*
 * Converts between experience and level on a cubic curve and remembers the local player's level
 * between calls. expToLevel solves the curve and checks its result against levelToExp. GetLevel
 * stores the level and its two thresholds in a shared cache that GetUserLevelPercentage only
 * reads, so GetLevel has to run first for the same xp.
 */
#include "core/helpers/level_helper.h"

#include <cmath>

#include "platform/engine/base/app_local.h"

namespace Quimbel {
namespace {

// The single-precision values of the curve's constants, used in double-precision arithmetic.
constexpr double A = 6.666666507720947265625;
constexpr double C = 66.66666412353515625;
constexpr double T = 0.3333333432674407958984375;
static_assert(A == static_cast<double>(20.0f / 3.0f) && C == static_cast<double>(200.0f / 3.0f) &&
              T == static_cast<double>(1.0f / 3.0f));

struct LevelCache {
    std::int64_t currentUserLevel = -1;
    double xpForThisLevel = -1;
    double xpForNextLevel = -1;
};

LevelCache& Cache() {
    return AppLocal<LevelCache>();
}

}  // namespace

// Level 2 gives about 6.67 + 53.33 + 40, which rounds to 100; level 3 gives 280. Regrouping the
// terms can change the last bit before rounding.
double LevelHelper::levelToExp(double level) {
    const double v = level / 6 * 20 + (std::pow(level, 3) * A + std::pow(level, 2) * 10);
    return std::nearbyint(v);  // halves to even
}

// Cardano's formula for the cubic above, then a step to a neighbour whose threshold is exactly exp.
std::int32_t LevelHelper::expToLevel(std::int64_t exp) {
    // A negative amount has no level (and the smallest one cannot be negated).
    if (exp <= 0) return 0;
    // Single precision is part of the curve's arithmetic: above 2^24, neighbouring amounts can
    // become the same e.
    const double e = static_cast<float>(-exp);
    const double q = (C - std::pow(10.0, 2)) / (9 * std::pow(A, 2));
    const double r =
        (std::pow(A, 2) * -27 * e + 2000 - (std::pow(10.0, 3) + std::pow(10.0, 3))) / (54 * std::pow(A, 3));
    // For exp 100, r is 7.5 and s just below it; the two cube roots add up to about 2.5, and
    // taking off 0.5 gives level 2.
    const double s = std::sqrt(std::pow(q, 3) + std::pow(r, 2));
    const double x = std::pow(r + s, T) + std::pow(r - s, T) - 0.5;
    // Converting NaN to an integer is undefined, so this test must precede the cast.
    if (std::isnan(x)) return 0;
    const auto level = static_cast<std::int32_t>(std::floor(x));
    // Rounding can leave x just beside a whole number: 1.9999 for exp 100 floors to 1, and
    // levelToExp(2) == 100 corrects it to 2.
    if (level > 0 && levelToExp(level - 1) == static_cast<double>(exp)) return level - 1;
    if (levelToExp(level + 1) == static_cast<double>(exp)) return level + 1;
    return level;
}

std::int64_t LevelHelper::GetLevel(std::int64_t xp, bool isMe) {
    if (!isMe) return expToLevel(xp);
    LevelCache& cache = Cache();
    // After xp 150 the cache holds level 2 with 100 and 280, so calls below 280 skip the cubic.
    // The initial -1 makes the first non-negative xp compute.
    if (cache.xpForNextLevel > static_cast<double>(xp)) return cache.currentUserLevel;
    cache.currentUserLevel = expToLevel(xp);
    cache.xpForThisLevel = levelToExp(static_cast<double>(cache.currentUserLevel));
    cache.xpForNextLevel = levelToExp(static_cast<double>(cache.currentUserLevel + 1));
    return cache.currentUserLevel;
}

float LevelHelper::GetUserLevelPercentage(std::int64_t xp) {
    const LevelCache& cache = Cache();
    if (cache.xpForThisLevel == -1 || cache.xpForNextLevel == -1) return 0;
    // With thresholds 100 and 280, xp 150 gives 50 / 180, about 0.28.
    return static_cast<float>((static_cast<double>(xp) - cache.xpForThisLevel) /
                              (cache.xpForNextLevel - cache.xpForThisLevel));
}

// Integer division cuts rather than rounds: 1999 becomes "1K" and 999,999 becomes "999K".
std::string LevelHelper::ShortenUserLevelNumber(std::int64_t level) {
    if (level > 999'999'999'999'999) return "MAX";
    if (level > 999'999'999'999) return std::to_string(level / 1'000'000'000'000) + "T";
    if (level > 999'999'999) return std::to_string(level / 1'000'000'000) + "B";
    if (level > 999'999) return std::to_string(level / 1'000'000) + "M";
    if (level >= 1000) return std::to_string(level / 1000) + "K";
    return std::to_string(level);
}

void LevelHelper::ResetValues() {
    Cache() = LevelCache();
}

}  // namespace Quimbel
