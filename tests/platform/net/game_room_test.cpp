/*
 * Checks that GetInt drops a fraction toward zero and holds numbers beyond 64 bits at the nearest
 * limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/net/gameserver/game_room.h"

namespace Quimbel::Net {
namespace {

TEST(GameVariable, AnyNumberTheServerSendsReadsAsAnIntegerInRange) {
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* Json;
        std::int64_t Int;
    };
    // Text is read by another rule than numbers: "12" gives 12, but "1e300" gives 0, not the
    // largest value.
    for (const Case& each :
         {Case{"2.9", 2}, Case{"-2.9", -2}, Case{"1e300", Max}, Case{"-1e300", Min}, Case{"9.3e18", Max},
          Case{"-9.3e18", Min}, Case{"9223372036854775807", Max}, Case{"\"12\"", 12}, Case{"\"1e300\"", 0}}) {
        SCOPED_TRACE(each.Json);
        EXPECT_EQ(GameVariable::FromJson("v", each.Json).GetInt(), each.Int);
    }
}

}  // namespace
}  // namespace Quimbel::Net
