#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/draw/graphics.h"

// Pixel work on SDL surfaces, before they become textures. Every surface here is 32-bit ARGB with
// straight (not premultiplied) alpha.
namespace Quimbel::Sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A transparent surface of `size`; none for an empty size.
Surface NewSurface(glm::ivec2 size);
// The surface in our pixel format; none when `surface` is none.
Surface Converted(Surface surface);
// Resized with filtering that keeps edges clean, halving step by step when shrinking a lot.
Surface Scaled(Surface surface, glm::ivec2 size);

// Multiplies each pixel by a vertical gradient that runs from `from` at row `top` to `to` at row
// `bottom`; rows outside take the nearer end.
void MultiplyGradient(SDL_Surface& surface, Color from, Color to, int top, int bottom);
// Replaces every pixel's colour by `color`, scaling its alpha by the colour's alpha.
void Silhouette(SDL_Surface& surface, Color color);
// Whether every pixel is opaque, or so nearly that nobody could tell: the edge of a drawing that
// fills its whole frame can come out a hair short of it.
inline constexpr Uint32 NearlyOpaque = 0xf8;
bool IsOpaque(const SDL_Surface& surface);
// The parts of a large picture where a pixel shows, as rectangles of its pixels found tile by tile:
// a frame, say, about what shows through it, which is then blended part by part and not where it is
// clear. None when the parts would cover most of the picture anyway, or be too many to draw one by
// one, or when the picture is small: then it is drawn whole.
inline constexpr int InkedTile = 32, SmallestParted = 256 * 256;
inline constexpr std::size_t MostInkedParts = 24;
std::vector<SDL_Rect> InkedParts(const SDL_Surface& surface);
// Draws `source` over `target` with its top left at `at`, blending by alpha.
void BlendOnto(SDL_Surface& target, SDL_Surface& source, glm::ivec2 at);

SDL_Color ToSdl(Color color);

}  // namespace Quimbel::Sdl
