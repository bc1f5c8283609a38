/*
 * Turns the clock into transparency for rows of bulbs, once per update. One component picks its
 * pattern from a state that outside calls set; the other runs a fixed chase. Both work from
 * absolute time, so the running lights do not drift with the frame rate.
 */
#include "slots/lights/led_light_manager.h"

#include <cmath>

#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

// The remainder with the sign of k, moved into [0, n).
int Wrap(int k, int n) {
    // For n = 3, k = -4 leaves -1, which becomes 2.
    const int m = k % n;
    return m < 0 ? m + n : m;
}

int NearestEven(float value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding sends halves to even
}

}  // namespace

float LedLightManager::RunningLight(float time, int bulb, int count) {
    // With 6 bulbs at time 0, bulbs 0, 1 and 2 get k = 5, 4 and 3, so alpha 1, 0.5 and 0. A tenth
    // of a second later k is one less and the peak moves from bulb 3 to bulb 2.
    const int k = NearestEven(time * -10.0f) + count - 1 - bulb;
    return static_cast<float>(Wrap(k, 3)) * 0.5f;
}

void LedLightManager::Pulse(float speed, float scale) {
    // The negative half of the sine is cut to 0, which keeps the bulbs dark for half of each
    // cycle.
    const float alpha = std::max(std::sin(_time * speed), 0.0f) * scale;
    for (const Ref<Image>& bulb : bulbs)
        if (bulb) bulb->Tint = Color{1, 1, 1, alpha};
}

void LedLightManager::Update() {
    if (bulbs.empty()) return;
    _time = static_cast<float>(Time().Time());
    if (_state == IDLE) {
        Pulse(3, 0.8f);
    } else if (_state == WIN) {
        Pulse(15, 1);
    } else if (_state == BIG_WIN) {
        Pulse(30, 1);
    } else if (_state == SPIN) {
        const int count = static_cast<int>(bulbs.size());
        for (int i = 0; i < count; ++i)
            if (bulbs[i]) bulbs[i]->Tint = Color{1, 1, 1, RunningLight(_time, i, count)};
    } else if (_state == FREE_SPINS && std::abs(_time - _lastBlinkTime) > 0.05f) {
        // One draw serves the whole row, so the bulbs flicker together, and they hold it for more
        // than 0.05 seconds.
        _lastBlinkTime = _time;
        const float alpha = Chance().Range(1, 10) > 4 ? 1.0f : 0.0f;
        for (const Ref<Image>& bulb : bulbs)
            if (bulb) bulb->Tint = Color{1, 1, 1, alpha};
    }
}

void LightsManager::Awake() {
    velocity = -3;
    numStates = 3;
}

void LightsManager::Update() {
    if (lights.empty()) return;
    _time = static_cast<float>(Time().Time());
    const int count = static_cast<int>(lights.size());
    for (int i = 0; i < count; ++i) {
        const int k = NearestEven(_time * velocity) - 1 - i + count;
        // A state count of 0 skips the division, and any count below 2 gives alpha 0 further down.
        // With 3 states the alphas are 0, 0.5 and 1.
        int m = numStates == 0 ? k : (numStates == -1 ? 0 : k % numStates);
        if (m < 0) m += numStates;
        const float alpha = numStates > 1 ? static_cast<float>(m) / static_cast<float>(numStates - 1) : 0;
        if (lights[i]) lights[i]->Tint = Color{1, 1, 1, alpha};
    }
}

}  // namespace Quimbel
