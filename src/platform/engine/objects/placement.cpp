/*
 * Converts between an object's Position and its pivot's point in screen pixels, using the parent's
 * conversion.
 */
#include "platform/engine/objects/placement.h"

#include "platform/engine/objects/object.h"

namespace Quimbel {

glm::vec2 PivotOnScreen(const Object& object) {
    return object.ToWorld(object.Pivot * object.Size);
}

glm::vec2 PositionFor(const Object& object, glm::vec2 pixels) {
    const Object* parent = object.Parent();
    if (!parent) return pixels;
    // A local x of 150 in a parent 200 wide, with Anchor 0.5, gives 50.
    return parent->ToLocal(pixels) - parent->Size * object.Anchor;
}

void MoveTo(Object& object, glm::vec2 pixels) {
    object.Position = PositionFor(object, pixels);
}

}  // namespace Quimbel
