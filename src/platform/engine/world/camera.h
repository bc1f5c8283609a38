#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// Turns a scene root into a world seen through an orthographic camera. The root's children are
// placed in world units, centred on the world's origin and with y down like everything else; the
// middle of the screen shows Position, and the screen is 2 × OrthographicSize world units high.
// A scene without a camera is laid out in design units.
class Camera final : public Component {
public:
    float OrthographicSize = 5;  // half the visible height, in world units
    glm::vec2 Position{0, 0};    // the world point in the middle of the screen
    bool IsMain = true;          // tagged as a main camera

    // The camera tagged main of the newest scene that has one; none when no scene has.
    static Camera* Main();
    // The camera whose world holds the object; none for an object in screen space.
    static Camera* Of(const Object& object);

    // Design units per world unit.
    float Zoom() const;
    // The world units that the screen shows across and down.
    glm::vec2 ViewSize() const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;  // to pixels
    glm::vec2 ScreenToWorld(glm::vec2 pixels) const;
    // (0, 0) is the top-left corner of the view and (1, 1) the bottom-right one.
    glm::vec2 ViewportToWorld(glm::vec2 viewport) const;
};

// Keeps a direct child of a camera's root in screen space: it and everything below it are laid out
// in design units over the whole screen, as the interface of a world scene is.
class Canvas final : public Component {};

}  // namespace Quimbel
