#include "sandbox/core/clock.h"

#include <chrono>

namespace Quimbel::Sandbox {

// The sandbox plays servers, which keep real time of their own: the game's frame clocks belong to the
// client's thread and stand still between frames.
Clock SystemClock() {
    return [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(since).count();
    };
}

}  // namespace Quimbel::Sandbox
