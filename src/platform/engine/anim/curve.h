#pragma once

#include <initializer_list>
#include <vector>

namespace Quimbel {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutBack,
    OutBounce,
    OutElastic,
    InOutSine,
    Step
};

float Eased(Ease ease, float t);

// Values over time: keys joined by the ease of the segment that each key starts.
class Curve {
public:
    struct Key {
        float Time;
        float Value;
        Ease Into = Ease::Linear;  // the ease from this key to the next
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    static Curve Constant(float value) { return {{0, value}}; }
    static Curve Between(float from, float to, float length, Ease ease = Ease::Linear) {
        return {{0, from, ease}, {length, to}};
    }

    float Evaluate(float time) const;
    float Length() const { return _keys.empty() ? 0 : _keys.back().Time; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

}  // namespace Quimbel
