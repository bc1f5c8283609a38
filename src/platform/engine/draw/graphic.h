#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/draw/graphics.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// Hands the drawing device to graphics in object space: a rectangle of the object's local space
// becomes a turned quad of pixels.
class Painter {
public:
    explicit Painter(Graphics& graphics) : _graphics(graphics) {}
    Graphics& Device() { return _graphics; }

    // Pixels per design unit along the object's axes, for rasterising at the size shown.
    static glm::vec2 PixelScale(const Object& object);
    static Quad QuadOf(const Object& object, glm::vec2 from, glm::vec2 to);

    void Draw(const Object& object, const Texture& texture, glm::vec2 from, glm::vec2 to, Color tint);
    void Fill(const Object& object, glm::vec2 from, glm::vec2 to, Color color);
    void PushClip(const Object& object);
    void PopClip();

private:
    Graphics& _graphics;
    std::vector<glm::vec4> _clips;
};

// Tells a size shown that changes from one frame to the next (a pulse, a zoom) from one that has come
// to rest, so that a graphic rasterises again only at rest and meanwhile stretches the raster it has.
class SizeWatch {
public:
    // A size at rest has held this many frames of painting in a row: a slow pulse, in whole pixels,
    // holds a size for a frame or two at a time, and for longer where it turns.
    static constexpr int RestFrames = 30;

    // Whether `shown` has changed, painted frame after frame, within the last `RestFrames` frames. A
    // size first painted, or painted again after frames unseen, is at rest.
    bool Moving(glm::vec2 shown);

private:
    glm::vec2 _last{0, 0};
    std::int64_t _frame = -2;
    std::int64_t _changed = -2 * std::int64_t{RestFrames};
};

// A component that draws. The engine paints an object's graphics in component order, then its
// children.
class Graphic : public Component {
public:
    // What it first draws may come a frame or two after it is shown, drawn as nothing until then:
    // for what the game brings up unasked, such as a reaction or a win line, which is better late
    // than holding up the frame. Otherwise it is made in the frame that first shows it.
    bool ComesLate = false;

    virtual void Paint(Painter& painter) = 0;

protected:
    Graphic() : Component(Role::Graphic) {}
};

// Clips the drawing and the hit testing of its object's children to the object's rectangle.
class Mask final : public Component {
public:
    Mask() : Component(Role::Mask) {}
};

}  // namespace Quimbel
