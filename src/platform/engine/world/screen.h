#pragma once

#include <glm/glm.hpp>

namespace Quimbel {

enum class ScreenOrientation { Portrait, Landscape, AutoRotation };

// A rectangle of screen pixels, from the top-left corner.
struct PixelRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The window as the game sees it, in pixels.
class Screen {
public:
    static glm::ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    // A window wider than high is held in landscape.
    static ScreenOrientation Orientation();
    // The part of the screen clear of cut-outs and rounded corners. A desktop window has none, so it
    // is the whole window.
    static PixelRect SafeArea();
};

}  // namespace Quimbel
