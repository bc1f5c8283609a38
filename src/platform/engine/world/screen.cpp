/*
 * Reads the graphics output's size anew on each call and derives the orientation and safe area
 * from it.
 */
#include "platform/engine/world/screen.h"

#include "platform/engine/engine.h"

namespace Quimbel {

glm::ivec2 Screen::Size() {
    return Engine::Current().GetGraphics().OutputSize();
}

ScreenOrientation Screen::Orientation() {
    const glm::ivec2 size = Size();
    // A square window counts as landscape.
    return size.x >= size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

PixelRect Screen::SafeArea() {
    const glm::ivec2 size = Size();
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace Quimbel
