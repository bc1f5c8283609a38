#pragma once

#include <glm/glm.hpp>

namespace Quimbel {

class Object;

// Where an object's pivot was on the screen, in pixels, at the last layout.
glm::vec2 PivotOnScreen(const Object& object);
// The Position that puts an object's pivot on a point of the screen, by its parent's last layout.
glm::vec2 PositionFor(const Object& object, glm::vec2 pixels);
// Moves an object so that its pivot comes to a point of the screen at the next layout.
void MoveTo(Object& object, glm::vec2 pixels);

}  // namespace Quimbel
