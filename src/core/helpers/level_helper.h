#pragma once

#include <cstdint>
#include <string>

namespace Quimbel {

// The experience curve: 20 × (1² + 2² + … + level²) to reach a level, and its inverse. The
// arithmetic follows the server's to the last bit, single-precision constants included, so that
// both agree on every level.
class LevelHelper {
public:
    // The experience at which the level begins.
    static double levelToExp(double level);
    // The level of an amount of experience; 0 for a negative amount.
    static std::int32_t expToLevel(std::int64_t exp);
    // For the local player (isMe) through a cache that only moves up until ResetValues.
    static std::int64_t GetLevel(std::int64_t xp, bool isMe);
    // The local player's progress inside the cached level, unclamped; 0 before the first GetLevel.
    static float GetUserLevelPercentage(std::int64_t xp);
    // The top bar's short text: 999, 1K, 2M, 3B, 4T, MAX.
    static std::string ShortenUserLevelNumber(std::int64_t level);
    static void ResetValues();
};

}  // namespace Quimbel
