/*
 * Moves the game's clocks on frame by frame and draws its random numbers, with Time and Chance
 * each handing out a shared instance.
 */
#include "platform/engine/time/clock.h"

#include "platform/engine/base/app_local.h"

namespace Quimbel {

void Clocks::Advance(float realSeconds) {
    _realDelta = realSeconds;
    _delta = realSeconds * TimeScale;
    _realTime += realSeconds;
    _time += _delta;
    // Adds unscaled time, so a TimeScale of 0 stops `_time` but not the wall clock.
    _wallOffset += std::chrono::duration<double>(realSeconds);
    ++_frame;
}

void Clocks::SetNow(WallTime now) {
    _wallOrigin = now;
    _wallOffset = std::chrono::duration<double>(0);
}

int Random::Range(int from, int to) {
    if (to <= from) return from;
    // The distribution includes both ends, hence `to - 1`: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(from, to - 1)(_engine);
}

float Random::Range(float from, float to) {
    if (to <= from) return from;
    // Map 53 random bits onto the closed range, so that both ends can come up.
    const double unit = static_cast<double>(_engine() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(from + (to - from) * unit);
}

Clocks& Time() {
    return AppLocal<Clocks>();
}

Random& Chance() {
    return AppLocal<Random>();
}

}  // namespace Quimbel
