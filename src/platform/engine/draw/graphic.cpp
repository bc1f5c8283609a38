/*
 * Maps rectangles from an object's local space to pixel quads through its world matrix, and draws
 * them with the object's alpha multiplied in. Clips nest on a stack, each narrowed to the one
 * around it, so every PopClip needs its own earlier PushClip. SizeWatch compares sizes by frame
 * number to tell a moving one from one at rest.
 */
#include "platform/engine/draw/graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

bool SizeWatch::Moving(glm::vec2 shown) {
    const std::int64_t frame = Time().FrameCount();
    // Painted in this frame already (out of sight, to prepare it) or in the one before.
    const bool painting = frame <= _frame + 1;
    // A change at frame 100 counts as moving through frame 129; after a gap in painting the change
    // is backdated, so the size is at rest at once.
    if (shown != _last) _changed = painting ? frame : frame - RestFrames;
    _last = shown;
    _frame = frame;
    return frame - _changed < RestFrames;
}

glm::vec2 Painter::PixelScale(const Object& object) {
    const glm::mat3& m = object.World();
    // The columns are the object's axes in pixels; their lengths drop any turn or mirroring.
    return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

Quad Painter::QuadOf(const Object& object, glm::vec2 from, glm::vec2 to) {
    const glm::mat3& m = object.World();
    const glm::vec2 scale = PixelScale(object);
    Quad quad;
    quad.Center = object.ToWorld((from + to) * 0.5f);
    quad.Size = glm::abs(to - from) * scale;
    quad.Angle = glm::degrees(std::atan2(m[0][1], m[0][0]));
    return quad;
}

void Painter::Draw(const Object& object, const Texture& texture, glm::vec2 from, glm::vec2 to, Color tint) {
    tint.A *= object.WorldAlpha();
    if (tint.A <= 0.001f) return;
    _graphics.Draw(texture, QuadOf(object, from, to), tint);
}

void Painter::Fill(const Object& object, glm::vec2 from, glm::vec2 to, Color color) {
    color.A *= object.WorldAlpha();
    if (color.A <= 0.001f) return;
    _graphics.Fill(QuadOf(object, from, to), color);
}

void Painter::PushClip(const Object& object) {
    const glm::vec2 a = object.ToWorld({0, 0}), b = object.ToWorld(object.Size);
    glm::vec4 rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    if (!_clips.empty()) {
        const glm::vec4& outer = _clips.back();
        rect = {std::max(rect.x, outer.x), std::max(rect.y, outer.y), std::min(rect.z, outer.z),
                std::min(rect.w, outer.w)};
    }
    _clips.push_back(rect);
    _graphics.Clip(rect);
}

void Painter::PopClip() {
    _clips.pop_back();
    // The device holds one limit, so the enclosing clip is set again, or lifted after the last.
    _graphics.Clip(_clips.empty() ? std::nullopt : std::optional(_clips.back()));
}

}  // namespace Quimbel
