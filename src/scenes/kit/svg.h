#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/draw/graphics.h"

// The shapes of the kit as SVG documents in design units. The engine rasterises each once, at the
// size it is shown, so they stay crisp at every window size.
namespace Quimbel::Svg {

struct Stop {
    float At;
    Color Tint;
};
using Gradient = std::vector<Stop>;

Gradient Vertical(Color top, Color bottom);

// A rounded panel: a thin dark rim, a metallic frame, then the fill, with a soft gloss on top.
struct PanelLook {
    Gradient Fill;
    Gradient Frame;  // empty: no frame
    float Radius = 28;
    float FrameWidth = 8;
    Color Rim = Color::Hex(0x2a0f3d);
    float Gloss = 0.18f;  // opacity of the top highlight
    bool Lip = false;     // a darker bottom edge, as on buttons
    Color LipColor = Color::Hex(0x000000, 0.35f);
};
std::string Panel(glm::vec2 size, const PanelLook& look);

// A frame of `border` around an opening, to lay over the edges of a picture: a dark rim on each side
// of a metallic band with a thin highlight.
std::string Frame(glm::vec2 size, float border, float radius, const Gradient& metal, Color rim);

// A full-screen backdrop: a radial glow over a vertical gradient, with soft light spots.
std::string Backdrop(glm::vec2 size, Color centre, Color edge, Color spots, unsigned seed);

// A ring of dots turning as one: the loading spinner.
std::string Spinner(float size, Color color);

// A gold coin with an embossed emblem.
std::string Coin(float size);

// A four-pointed sparkle.
std::string Sparkle(float size, Color color);

// A soft round glow, bright in the middle.
std::string Glow(float size, Color color);

// A glossy ball lit from the top left: a lottery or bonus ball of the given colour.
std::string Ball(float size, Color color);

// A sunburst of soft wedges, bright at the centre and fading outwards.
std::string Rays(float size, Color color, int count = 12);

}  // namespace Quimbel::Svg
