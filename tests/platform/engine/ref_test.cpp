/*
 * Checks that a Ref and an event's listener list both notice a Tracked object's destruction
 * instead of calling into it.
 */
#include "platform/engine/base/ref.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/base/event.h"

namespace Quimbel {
namespace {

struct Counter : Tracked {
    int Count = 0;
    void Add(int amount) { Count += amount; }
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGone) {
    std::optional<Counter> counter;
    counter.emplace();
    const Ref<Counter> ref = *counter;
    EXPECT_EQ(ref.Get(), &*counter);

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(Event, SkipsAListenerWhoseOwnerWentDuringTheRaise) {
    Event<int> event;
    Counter staying;
    auto leaving = std::make_unique<Counter>();
    // Destroys the next listener's owner in mid-raise, so that listener is skipped. `staying` ends
    // at 3, since it is removed before the 4.
    event.Add([&](int) { leaving.reset(); });
    event.Add(*leaving, &Counter::Add);
    event.Add(staying, &Counter::Add);

    event.Raise(3);
    event.Remove(staying);
    event.Raise(4);
    EXPECT_EQ(staying.Count, 3);
}

}  // namespace
}  // namespace Quimbel
