#pragma once

#include <string>
#include <vector>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"

namespace Quimbel {

// The bulbs round a machine's reels, animated by the state of its reel set: a slow glow at rest, a
// running light while spinning, fast pulses for wins and big wins, flicker during free spins. Only
// the bulbs' transparency changes.
class LedLightManager final : public BaseBehaviour {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* SPIN = "spin";
    static constexpr const char* WIN = "win";
    static constexpr const char* BIG_WIN = "big_win";
    static constexpr const char* FREE_SPINS = "free_spins";

    std::vector<Ref<Image>> bulbs;

    void doStop() { _state = IDLE; }
    void doSpin() { _state = SPIN; }
    void doWin() { _state = WIN; }
    void doBigWin() { _state = BIG_WIN; }
    void doFreeSpins() { _state = FREE_SPINS; }
    const std::string& State() const { return _state; }
    // The alpha of each bulb at a time, for the states that depend on time alone.
    static float RunningLight(float time, int bulb, int count);

protected:
    void Update() override;

private:
    void Pulse(float speed, float scale);
    std::string _state = IDLE;
    float _time = 0;
    float _lastBlinkTime = 0;
};

// A plain running light over interface images.
class LightsManager final : public Component {
public:
    std::vector<Ref<Image>> lights;

protected:
    void Awake() override;
    void Update() override;

private:
    float _time = 0;
    float velocity = -3;
    int numStates = 3;
};

}  // namespace Quimbel
