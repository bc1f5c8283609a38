#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/draw/image.h"

namespace Quimbel {

// A burst of one picture: coins, sparkles, confetti. Particles start at the object's centre (or
// anywhere in its rectangle), fly, fall, spin and fade; the system reports when the last has gone.
class Particles : public Graphic {
public:
    SpriteRef Picture;
    int Count = 30;         // per burst
    float Rate = 0;         // further particles a second while emitting; 0 for a single burst
    float Duration = 0;     // how long it emits at Rate
    float Lifetime = 1.6f;  // seconds, each particle
    float LifetimeSpread = 0.4f;
    glm::vec2 Size{40, 40};   // design units
    float SizeSpread = 0.3f;  // fraction either way
    float Speed = 500;        // design units a second
    float SpeedSpread = 0.5f;
    float Direction = -90;  // degrees, 0 to the right, -90 up
    float Spread = 70;      // degrees either way
    float Gravity = 900;    // design units a second, downwards
    float Spin = 180;       // degrees a second, either way
    float FadeFrom = 0.7f;  // fraction of a life after which it fades out
    bool FromWholeRect = false;
    bool PlayOnEnable = true;

    void Play();
    void Stop() { _emitting = false; }
    bool Stopped() const { return !_emitting && _live.empty(); }
    std::size_t Alive() const { return _live.size(); }

    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 Position, Velocity, Size;
        float Angle, Spin, Age, Life;
    };
    void Emit(int count);

    std::vector<Particle> _live;
    bool _emitting = false;
    float _emitTime = 0, _owed = 0;
    TextureRef _raster;
    glm::ivec2 _rasterSize{0, 0};
};

}  // namespace Quimbel
