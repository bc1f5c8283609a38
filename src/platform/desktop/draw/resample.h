#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/draw/graphics.h"

// Pictures stretched, turned and flipped, and rectangles filled, worked out on the processor for the
// software renderer, which then only has to blend them at their own size. Its own stretching and
// turning go through scratch surfaces made for each call and cost several times as much. Pixels are
// 32-bit ARGB with straight alpha, as the renderer's textures.
namespace Quimbel::Sdl {

// Rows of pixels, `Pitch` pixels apart.
template <class Pixel>
struct PixelRows {
    Pixel* Data = nullptr;
    int Width = 0, Height = 0, Pitch = 0;
    Pixel* Row(int y) const { return Data + static_cast<std::ptrdiff_t>(y) * Pitch; }
};
using Pixels = PixelRows<std::uint32_t>;
using ConstPixels = PixelRows<const std::uint32_t>;

// The screen pixels [From, To) that a quad covers.
struct Box {
    glm::ivec2 From{0, 0}, To{0, 0};
    glm::ivec2 Size() const { return glm::max(To - From, glm::ivec2(0)); }
    bool Empty() const { return To.x <= From.x || To.y <= From.y; }
    Box Within(const Box& other) const { return {glm::max(From, other.From), glm::min(To, other.To)}; }
};

// Whether the quad stands upright: turned by a whole number of turns.
bool Upright(const Quad& quad);
// Upright, the pixels whose centres fall inside the quad. Turned, every pixel that the quad touches,
// so that the softened edge shows whole.
Box Covered(const Quad& quad);

// Where the target's pixels come from: the centre of target pixel (x, y) lies at Origin + x * PerX +
// y * PerY in the source, measured in source pixels from its top left corner.
struct Mapping {
    glm::dvec2 Origin{0, 0}, PerX{1, 0}, PerY{0, 1};
    // For a source of `size` pixels drawn onto `quad`, into a target whose top left pixel is the
    // screen's pixel `at`.
    static Mapping Of(glm::ivec2 size, const Quad& quad, glm::ivec2 at);
};

// Fills the target from the source through `map`, mixing the four nearest source pixels. When the
// map keeps to the axes the source's edge pixels reach out to the target's edges, as a stretched
// picture fills its rectangle; otherwise what falls outside the source is transparent, which softens
// the edges of a turned picture. Each pixel is then multiplied by `tint`, 0xAARRGGBB, where 0xff
// leaves a channel as it is.
void Resample(ConstPixels source, Pixels target, const Mapping& map, std::uint32_t tint = 0xffffffff);

// Every pixel of the target set to `argb`.
void Fill(Pixels target, std::uint32_t argb);

}  // namespace Quimbel::Sdl
