/*
 * Simulates a burst or timed stream of particles and draws them all from one shared raster. Play
 * drops the old particles and emits the first burst, Update moves the live ones and turns elapsed
 * time into further calls to Emit, and Paint works from the positions and ages that Update leaves.
 */
#include "platform/engine/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void Particles::OnEnable() {
    if (PlayOnEnable) Play();
}

void Particles::Play() {
    _live.clear();
    _emitting = Rate > 0 && Duration > 0;
    _emitTime = 0;
    _owed = 0;
    Emit(Count);
}

void Particles::Emit(int count) {
    Random& chance = Chance();
    const glm::vec2 size = GetObject().Size;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(Direction + chance.Range(-Spread, Spread));
        const float speed = Speed * (1 + chance.Range(-SpeedSpread, SpeedSpread));
        const float scale = 1 + chance.Range(-SizeSpread, SizeSpread);
        Particle particle;
        particle.Position =
            FromWholeRect ? glm::vec2(chance.Range(0.0f, size.x), chance.Range(0.0f, size.y)) : size * 0.5f;
        particle.Velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        particle.Size = Size * scale;
        particle.Angle = chance.Range(0.0f, 360.0f);
        particle.Spin = chance.Range(-Spin, Spin);
        particle.Age = 0;
        // The floor of 0.1 keeps Life above zero, since Paint divides by it, even when
        // LifetimeSpread exceeds Lifetime.
        particle.Life = std::max(0.1f, Lifetime + chance.Range(-LifetimeSpread, LifetimeSpread));
        _live.push_back(particle);
    }
}

void Particles::Update() {
    const float dt = Time().DeltaTime();
    for (auto& particle : _live) {
        particle.Age += dt;
        particle.Velocity.y += Gravity * dt;
        particle.Position += particle.Velocity * dt;
        particle.Angle += particle.Spin * dt;
    }
    std::erase_if(_live, [](const Particle& p) { return p.Age >= p.Life; });
    if (!_emitting) return;
    _emitTime += dt;
    // Fractions of a particle carry over between frames: at Rate 20 and 0.016 s a frame, _owed
    // grows by 0.32, so the fourth frame reaches 1.28, emits one and keeps 0.28.
    _owed += Rate * dt;
    const int now = static_cast<int>(_owed);
    _owed -= static_cast<float>(now);
    Emit(now);
    if (_emitTime >= Duration) _emitting = false;
}

void Particles::Paint(Painter& painter) {
    if (!Picture || _live.empty()) return;
    const Object& object = GetObject();
    const glm::vec2 scale = Painter::PixelScale(object);
    // Sized for the largest particle Emit makes, so one texture serves them all and smaller ones
    // scale down.
    const glm::ivec2 pixels(std::max(1, static_cast<int>(Size.x * (1 + SizeSpread) * scale.x)),
                            std::max(1, static_cast<int>(Size.y * (1 + SizeSpread) * scale.y)));
    if (!_raster || pixels != _rasterSize) {
        _rasterSize = pixels;
        _raster = Picture->Raster(painter.Device(), pixels, Making::Now);
    }
    if (!_raster) return;
    for (const auto& particle : _live) {
        const float life = particle.Age / particle.Life;
        // With FadeFrom 0.7, a particle at 0.85 of its life gets 1 - 0.15 / 0.3 = 0.5; the 0.01
        // floor avoids dividing by zero when FadeFrom is 1.
        float alpha = life < FadeFrom ? 1.0f : 1 - (life - FadeFrom) / std::max(0.01f, 1 - FadeFrom);
        alpha *= object.WorldAlpha();
        Quad quad = Painter::QuadOf(object, particle.Position - particle.Size * 0.5f,
                                    particle.Position + particle.Size * 0.5f);
        quad.Angle += particle.Angle;
        if (alpha > 0.01f) painter.Device().Draw(*_raster, quad, {1, 1, 1, alpha});
    }
}

}  // namespace Quimbel
