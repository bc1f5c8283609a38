/*
 * Finds a curve's value at a time by blending the two keys around it, with the progress between
 * them shaped by an easing formula. Progress is clamped to 0 to 1, but the eased result may leave
 * that range.
 */
#include "platform/engine/anim/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quimbel {

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            // Overshoots before settling: halfway it is already about 1.09.
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            // Each arc dips to its `top` and meets its neighbours at 1, like a ball touching the
            // ground.
            auto arc = [&](float at, float top) { return n * (t - at) * (t - at) + top; };
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) return arc(1.5f / d, 0.75f);
            if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
            return arc(2.625f / d, 0.984375f);
        }
        case Ease::OutElastic:
            // The formula ends slightly above 1, so the ends are returned exactly.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::Step: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // Keys must be in order of time. The checks above leave a time strictly inside the curve, so
    // there is a key on either side.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.Time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.Time - a.Time;
    // Between keys at times 1 and 3, time 1.5 gives 0.25; with linear easing, values 10 and 20
    // then give 12.5.
    const float t = span > 0 ? (time - a.Time) / span : 1;
    return a.Value + (b.Value - a.Value) * Eased(a.Into, t);
}

}  // namespace Quimbel
