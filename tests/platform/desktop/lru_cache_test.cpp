#include "platform/desktop/draw/lru_cache.h"

#include <gtest/gtest.h>

namespace Quimbel::Sdl {
namespace {

// Weighed by their value: the oldest go first, the one found last counts as new, and the newest
// stays even when it alone passes the budget.
TEST(LruCacheTest, TheOldestGoWhenTheCountOrTheWeightPassesItsBound) {
    LruCache<int> cache(3, 10, [](const int& weight) { return static_cast<std::size_t>(weight); });
    cache.Put("a", 2);
    cache.Put("b", 3);
    cache.Put("c", 4);
    ASSERT_NE(cache.Find("a"), nullptr);
    cache.Put("d", 1);
    EXPECT_EQ(cache.Find("b"), nullptr) << "the oldest, once a was found again";
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Weight(), 7u);

    cache.Put("a", 6);
    EXPECT_EQ(*cache.Find("a"), 6) << "put again, with its new weight";
    EXPECT_EQ(cache.Find("c"), nullptr) << "6 + 4 + 1 is over 10";
    EXPECT_EQ(cache.Weight(), 7u);

    cache.Put("huge", 50);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find("huge"), 50);

    LruCache<int> counted(2);
    for (const char* key : {"x", "y", "z"}) counted.Put(key, 1000);
    EXPECT_EQ(counted.Find("x"), nullptr);
    EXPECT_EQ(counted.Size(), 2u);
}

}  // namespace
}  // namespace Quimbel::Sdl
