/*
 * Works on 32-bit pixels in memory with straight alpha: converts and scales pictures, tints,
 * recolours and blends layers, and finds which parts of a picture need blending. The functions
 * that change pixels take each as one word with alpha in the top byte, then red, green and blue,
 * so they expect surfaces in PixelFormat, which Converted and NewSurface give. Scaling converts,
 * premultiplies, halves until near the target, stretches the rest and divides the alpha out again.
 * IsOpaque and InkedParts read the alpha's place from the surface's own format and change nothing.
 */
#include "platform/desktop/draw/surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Quimbel::Sdl {
namespace {

struct Pixel {
    float A, R, G, B;
};

Pixel Read(Uint32 value) {
    return {(value >> 24) / 255.0f, ((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f,
            (value & 0xff) / 255.0f};
}

// Rounds half away from zero, as std::lround does, without the library call: for a float in
// 0 .. 255 adding a half is exact in double.
Uint32 Byte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, as said above
    return static_cast<Uint32>(static_cast<double>(std::clamp(channel, 0.0f, 1.0f) * 255) + 0.5);
}

Uint32 Write(Pixel p) {
    return Byte(p.A) << 24 | Byte(p.R) << 16 | Byte(p.G) << 8 | Byte(p.B);
}

// The pitch counts bytes and may exceed four times the width, so rows are stepped over as bytes
// before the cast to pixels.
Uint32* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
}

// Calls `change(pixel, y)` on each pixel of rows `top` .. `bottom`.
template <class Change>
void EachPixel(SDL_Surface& surface, int top, int bottom, Change change) {
    SDL_LockSurface(&surface);
    for (int y = std::max(top, 0); y < std::min(bottom, surface.h); ++y) {
        Uint32* row = Row(surface, y);
        for (int x = 0; x < surface.w; ++x) change(row[x], y);
    }
    SDL_UnlockSurface(&surface);
}

// A channel's byte for each alpha and channel byte, worked out once as Read and Write would.
class ChannelTable {
public:
    template <class Work>
    explicit ChannelTable(Work work) {
        for (int alpha = 0; alpha < 256; ++alpha)
            for (int channel = 0; channel < 256; ++channel)
                _bytes[static_cast<std::size_t>(alpha) * 256 + channel] =
                    static_cast<Uint8>(Byte(work(channel / 255.0f, alpha / 255.0f)));
    }
    // The pixel with each colour channel looked up by the pixel's own alpha.
    Uint32 operator()(Uint32 value) const {
        const Uint8* row = &_bytes[std::size_t{value >> 24} * 256];
        return (value & 0xff000000) | Uint32{row[(value >> 16) & 0xff]} << 16 |
               Uint32{row[(value >> 8) & 0xff]} << 8 | row[value & 0xff];
    }

private:
    std::array<Uint8, std::size_t{256} * 256> _bytes{};
};

// Filtering mixes neighbours; with premultiplied colour a transparent pixel adds no colour of its own.
void Premultiply(SDL_Surface& surface) {
    // Built at the first call and then only read; the language makes that first building safe when
    // several threads scale at once.
    static const ChannelTable table([](float channel, float alpha) { return channel * alpha; });
    EachPixel(surface, 0, surface.h, [](Uint32& value, int) { value = table(value); });
}

// Rounding to bytes costs a little: channel 200 at alpha 128 premultiplies to 100 and comes back
// as 199. A pixel with no alpha becomes 0 whole, as its colour cannot be recovered, and a quotient
// above 1 is clamped by Byte.
void Unpremultiply(SDL_Surface& surface) {
    static const ChannelTable table(
        [](float channel, float alpha) { return alpha > 0 ? channel / alpha : 0; });
    EachPixel(surface, 0, surface.h, [](Uint32& value, int) { value = value >> 24 ? table(value) : 0; });
}

// Both surfaces must share one 32-bit format for SDL's linear stretch, which holds because Scaled
// converts its input first.
Surface Stretched(SDL_Surface& source, glm::ivec2 size) {
    Surface result = NewSurface(size);
    if (result) SDL_SoftStretchLinear(&source, nullptr, result.get(), nullptr);
    return result;
}

}  // namespace

Surface NewSurface(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, PixelFormat));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

Surface Converted(Surface surface) {
    if (!surface || surface->format->format == PixelFormat) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
}

// Takes over the surface and returns null for a null input, an empty size or a failed allocation.
Surface Scaled(Surface surface, glm::ivec2 size) {
    surface = Converted(std::move(surface));
    if (!surface || size.x <= 0 || size.y <= 0) return nullptr;
    // Leaving before the premultiplying keeps a picture already of the right size free of its
    // rounding loss.
    if (surface->w == size.x && surface->h == size.y) return surface;
    Premultiply(*surface);
    // Halving with a linear filter averages each 2x2 block, so nothing is skipped when shrinking.
    while (surface && (surface->w >= 2 * size.x || surface->h >= 2 * size.y)) {
        // Each side stops at its target while the other goes on halving: 1000x300 to 100x200 goes
        // through 500x200, 250x200 and 125x200, and the last stretch makes it 100x200.
        const glm::ivec2 half{std::max(size.x, surface->w / 2), std::max(size.y, surface->h / 2)};
        surface = Stretched(*surface, half);
    }
    if (surface && (surface->w != size.x || surface->h != size.y)) surface = Stretched(*surface, size);
    if (surface) Unpremultiply(*surface);
    return surface;
}

bool IsOpaque(const SDL_Surface& surface) {
    if (!surface.format->Amask) return true;
    // Dividing the mask by 0xff gives one step of alpha in its own bit position, so the threshold
    // is compared with the masked pixel without shifting. This needs an alpha eight bits wide.
    const Uint32 mask = surface.format->Amask, least = (mask / 0xff) * NearlyOpaque;
    const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & mask) < least) return false;
    }
    return true;
}

// Cuts the surface into bands of tiles and joins neighbouring inked tiles into rectangles that
// don't overlap. An empty result means that the whole picture is to be blended, so it also stands
// for a picture without alpha, a small one, one in too many parts and one with no ink at all.
std::vector<SDL_Rect> InkedParts(const SDL_Surface& surface) {
    if (!surface.format->Amask || surface.w * surface.h < SmallestParted) return {};
    const Uint32 mask = surface.format->Amask;
    const int columns = (surface.w + InkedTile - 1) / InkedTile;
    std::vector<char> inked(static_cast<std::size_t>(columns));
    std::vector<SDL_Rect> parts;
    // A band's stretches of inked tiles, from and to in pixels; a band laid out as the one above it
    // lengthens that one's parts.
    std::vector<std::pair<int, int>> spans, above;
    std::size_t aboveFrom = 0;
    long long area = 0;
    for (int top = 0; top < surface.h; top += InkedTile) {
        const int bottom = std::min(surface.h, top + InkedTile);
        std::fill(inked.begin(), inked.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface.pitch);
            for (int c = 0; c < columns; ++c) {
                if (inked[c]) continue;
                const int to = std::min(surface.w, (c + 1) * InkedTile);
                for (int x = c * InkedTile; x < to; ++x) {
                    if (row[x] & mask) {
                        inked[c] = 1;
                        break;
                    }
                }
            }
        }
        spans.clear();
        for (int c = 0; c < columns;) {
            if (!inked[c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns && inked[end]) ++end;
            // Inked tiles 1, 2 and 4 give the spans from 1 to 3 and from 4 to 5, in tiles; the
            // last tile may be cut short by the surface's edge.
            spans.emplace_back(c * InkedTile, std::min(surface.w, end * InkedTile));
            c = end;
        }
        // The parts from aboveFrom on belong to the layout of the band above, so equal spans just
        // make them taller. A band without ink empties `above`, so the same layout below it starts
        // new parts.
        if (top > 0 && spans == above) {
            for (std::size_t i = aboveFrom; i < parts.size(); ++i) parts[i].h += bottom - top;
        } else {
            aboveFrom = parts.size();
            for (const auto& [from, to] : spans) parts.push_back({from, top, to - from, bottom - top});
            above = spans;
            if (parts.size() > MostInkedParts) return {};
        }
        for (const auto& [from, to] : spans) area += static_cast<long long>(to - from) * (bottom - top);
    }
    // Parts covering more than four fifths of the picture are dropped: 81 of 100 pixels gives 405
    // > 400, while exactly 80 keeps them.
    if (parts.empty() || area * 5 > static_cast<long long>(surface.w) * surface.h * 4) return {};
    return parts;
}

// Rows above `top` take `from` and rows from `bottom` on take `to`; with 10 and 20, row 15 takes
// the even mix. The span is at least 1, so an empty range does not divide by zero.
void MultiplyGradient(SDL_Surface& surface, Color from, Color to, int top, int bottom) {
    const float span = static_cast<float>(std::max(1, bottom - top));
    EachPixel(surface, 0, surface.h, [&](Uint32& value, int y) {
        const float t = std::clamp((y - top) / span, 0.0f, 1.0f);
        const auto at = [t](float a, float b) { return a + (b - a) * t; };
        const Pixel p = Read(value);
        value = Write(
            {p.A * at(from.A, to.A), p.R * at(from.R, to.R), p.G * at(from.G, to.G), p.B * at(from.B, to.B)});
    });
}

void Silhouette(SDL_Surface& surface, Color color) {
    EachPixel(surface, 0, surface.h, [&](Uint32& value, int) {
        value = Write({Read(value).A * color.A, color.R, color.G, color.B});
    });
}

// Parts of the source outside the target are skipped: with at.x = -3, target column 0 reads source
// column 3.
void BlendOnto(SDL_Surface& target, SDL_Surface& source, glm::ivec2 at) {
    SDL_LockSurface(&source);
    SDL_LockSurface(&target);
    for (int y = std::max(at.y, 0); y < std::min(at.y + source.h, target.h); ++y) {
        const Uint32* from = Row(source, y - at.y);
        Uint32* to = Row(target, y);
        for (int x = std::max(at.x, 0); x < std::min(at.x + source.w, target.w); ++x) {
            const Pixel s = Read(from[x - at.x]), d = Read(to[x]);
            const float a = s.A + d.A * (1 - s.A);
            // Dividing by the joint alpha keeps the result straight: half-opaque white over
            // half-opaque black gives alpha 0.75 and colour 0.5 / 0.75, about 0.67. It is called
            // only where that alpha is above zero; elsewhere the target pixel stays.
            const auto mix = [&](float sc, float dc) { return (sc * s.A + dc * d.A * (1 - s.A)) / a; };
            if (a > 0) to[x] = Write({a, mix(s.R, d.R), mix(s.G, d.G), mix(s.B, d.B)});
        }
    }
    SDL_UnlockSurface(&target);
    SDL_UnlockSurface(&source);
}

SDL_Color ToSdl(Color color) {
    return {static_cast<Uint8>(Byte(color.R)), static_cast<Uint8>(Byte(color.G)),
            static_cast<Uint8>(Byte(color.B)), static_cast<Uint8>(Byte(color.A))};
}

}  // namespace Quimbel::Sdl
