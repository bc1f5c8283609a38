#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace Quimbel {

// The three clocks the game reads. The engine advances the scaled and real ones once a frame; tests
// drive all three, so nothing in the game reads the system's clocks directly.
class Clocks {
public:
    using WallTime = std::chrono::system_clock::time_point;

    double Time() const { return _time; }          // scaled seconds since start
    double RealTime() const { return _realTime; }  // unscaled seconds since start
    float DeltaTime() const { return _delta; }     // scaled length of this frame
    float RealDeltaTime() const { return _realDelta; }
    float TimeScale = 1;
    WallTime Now() const { return _wallOrigin + std::chrono::duration_cast<WallTime::duration>(_wallOffset); }
    std::int64_t FrameCount() const { return _frame; }

    // Starts a frame that lasts `realSeconds` of real time; the engine clamps it first.
    void Advance(float realSeconds);
    // Sets the wall clock; later frames move it on with real time.
    void SetNow(WallTime now);

private:
    double _time = 0, _realTime = 0;
    float _delta = 0, _realDelta = 0;
    std::int64_t _frame = 0;
    WallTime _wallOrigin = std::chrono::system_clock::now();
    std::chrono::duration<double> _wallOffset{0};
};

// The game's one source of chance. Integer ranges exclude the upper bound, float ranges include it.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    int Range(int from, int to);  // from .. to-1; `from` when the range is empty
    float Range(float from, float to);
    double Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

// The process-wide clocks and generator of the running application.
Clocks& Time();
Random& Chance();

}  // namespace Quimbel
