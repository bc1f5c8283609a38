/*
 * Checks the experience curve in both directions, the cached level of the local player and the
 * short form of level numbers. Level n begins at 20 times the sum of the squares up to n, and the
 * inverse is probed at each start and one point before it. The cache test is one sequence in which
 * each call depends on the level left by those before it.
 */
#include "core/helpers/level_helper.h"

#include <gtest/gtest.h>

#include "platform/engine/base/app_local.h"

namespace Quimbel {
namespace {

TEST(LevelHelper, LevelsBeginAtTwentyTimesTheSumOfSquares) {
    // Level 3, for example, begins at 20 * (1 + 4 + 9) = 280.
    const double starts[] = {0, 20, 100, 280, 600, 1100, 1820, 2800, 4080, 5700, 7700};
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(LevelHelper::levelToExp(level), starts[level]) << level;
}

TEST(LevelHelper, FindsTheLevelOfAnAmountOfExperience) {
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0},
        {19, 0},
        {20, 1},
        {99, 1},
        {100, 2},
        {-5, 0},
        {INT64_MIN, 0},
        // The curve's single-precision constants give a level one experience point early from 67 on.
        {2'050'199, 67},
        {2'050'200, 67},
        {2'050'198, 66},
    };
    for (const auto& [exp, level] : cases) EXPECT_EQ(LevelHelper::expToLevel(exp), level) << exp;

    // Stops at 66 because from 67 on the point before a start already counts as the next level.
    for (int level = 1; level <= 66; ++level) {
        const auto start = static_cast<std::int64_t>(LevelHelper::levelToExp(level));
        EXPECT_EQ(LevelHelper::expToLevel(start), level) << level;
        EXPECT_EQ(LevelHelper::expToLevel(start - 1), level - 1) << level;
    }
}

TEST(LevelHelper, CachesTheLocalPlayersLevelUpwardOnly) {
    ResetAppLocals();
    // With no level cached yet, the percentage is 0 whatever the experience.
    EXPECT_EQ(LevelHelper::GetUserLevelPercentage(150), 0);
    EXPECT_EQ(LevelHelper::GetLevel(300, true), 3);
    // 150 points belong to level 2, but the cached 3 is not lowered. The next call passes false,
    // bypasses the cache and gets 2.
    EXPECT_EQ(LevelHelper::GetLevel(150, true), 3);
    EXPECT_EQ(LevelHelper::GetLevel(150, false), 2);
    // Level 3 is still cached, so this is (440 - 280) / (600 - 280).
    EXPECT_FLOAT_EQ(LevelHelper::GetUserLevelPercentage(440), 0.5f);  // 280 to 600
    LevelHelper::ResetValues();
    EXPECT_EQ(LevelHelper::GetUserLevelPercentage(440), 0);
    EXPECT_EQ(LevelHelper::GetLevel(150, true), 2);
    ResetAppLocals();
}

TEST(LevelHelper, ShortensLevelNumbers) {
    // The quotient is cut, not rounded: 999,999 stays 999K and never becomes 1000K.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},
        {1'500, "1K"},
        {999'999, "999K"},
        {1'000'000, "1M"},
        {2'500'000'000, "2B"},
        {3'000'000'000'000, "3T"},
        {999'999'999'999'999, "999T"},
        {1'000'000'000'000'000, "MAX"},
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(LevelHelper::ShortenUserLevelNumber(level), text) << level;
}

}  // namespace
}  // namespace Quimbel
