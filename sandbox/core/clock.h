#pragma once

#include <functional>

namespace Quimbel::Sandbox {

// The sandbox's time: wall-clock seconds since the epoch. Tests hand in a clock they move by hand.
using Clock = std::function<double()>;

Clock SystemClock();

}  // namespace Quimbel::Sandbox
