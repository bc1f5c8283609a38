#include "platform/desktop/draw/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quimbel::Sdl {
namespace {

// `p` and `q` mixed, `q` by `w` of 256, channel by channel: two channels a multiply, each in 16 bits
// of its own. The SSE2 paths below give the same bytes; a turn mixes down each column, then across.
inline std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = (((p & 0xff00ffu) * v + (q & 0xff00ffu) * w + 0x800080u) >> 8) & 0xff00ffu;
    const std::uint32_t ag =
        (((p >> 8) & 0xff00ffu) * v + ((q >> 8) & 0xff00ffu) * w + 0x800080u) & 0xff00ff00u;
    return rb | ag;
}

// A product of two bytes over 255, rounded.
inline std::uint32_t Times(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// The bytes of two pixels as eight 16-bit lanes, and back.
inline __m128i Wide(__m128i pixels) {
    return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}
inline __m128i WideHigh(__m128i pixels) {
    return _mm_unpackhi_epi8(pixels, _mm_setzero_si128());
}
// (p * (256 - w) + q * w + 128) / 256 in each lane; no lane passes 16 bits, as the weights make 256.
inline __m128i MixLanes(__m128i p, __m128i q, __m128i w) {
    const __m128i v = _mm_sub_epi16(_mm_set1_epi16(256), w);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(p, v), _mm_mullo_epi16(q, w));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}
// a * b / 255 in each lane, rounded as Times.
inline __m128i TimesLanes(__m128i a, __m128i b) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

void Tint(std::uint32_t* row, int count, std::uint32_t tint) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i by = Wide(_mm_set1_epi32(static_cast<int>(tint)));
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i low = TimesLanes(Wide(pixels), by), high = TimesLanes(WideHigh(pixels), by);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(low, high));
    }
#endif
    const std::uint32_t alpha = tint >> 24, red = (tint >> 16) & 0xff, green = (tint >> 8) & 0xff,
                        blue = tint & 0xff;
    for (; x < count; ++x) {
        const std::uint32_t p = row[x];
        row[x] = Times(p >> 24, alpha) << 24 | Times((p >> 16) & 0xff, red) << 16 |
                 Times((p >> 8) & 0xff, green) << 8 | Times(p & 0xff, blue);
    }
}

// Where each target pixel along one axis takes its two source pixels: `From` and the one after,
// that one by its weight in 256ths. Held to the source's edge pixels, so that the first and last
// target pixels take them whole.
struct Taps {
    std::vector<int> From;
    std::vector<std::uint16_t> Weights;  // four to a pixel, one for each channel
    void Make(double origin, double step, int count, int size) {
        From.resize(static_cast<std::size_t>(count));
        Weights.resize(static_cast<std::size_t>(count) * 4);
        for (int i = 0; i < count; ++i) {
            const double at = std::clamp(origin + i * step - 0.5, 0.0, static_cast<double>(size - 1));
            // The pixel after `From` is always there, where the source has two.
            const int from = std::max(0, std::min(static_cast<int>(at), size - 2));
            const auto weight = static_cast<std::uint16_t>(size < 2 ? 0 : std::lround((at - from) * 256));
            From[static_cast<std::size_t>(i)] = from;
            std::fill_n(&Weights[static_cast<std::size_t>(i) * 4], 4, weight);
        }
    }
    std::uint32_t Weight(int i) const { return Weights[static_cast<std::size_t>(i) * 4]; }
};

// One source row stretched across, through the columns' taps.
void Across(const std::uint32_t* from, const Taps& columns, int width, std::uint32_t* to) {
    const int count = static_cast<int>(columns.From.size());
    if (width < 2) {
        std::fill_n(to, count, from[0]);
        return;
    }
    const int* first = columns.From.data();
    int x = 0;
#if defined(__SSE2__)
    for (; x + 2 <= count; x += 2) {
        const __m128i one = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + first[x]));
        const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + first[x + 1]));
        const __m128i pairs = _mm_unpacklo_epi32(one, two);  // both left pixels, then both right ones
        const __m128i w =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&columns.Weights[std::size_t(x) * 4]));
        const __m128i mixed = MixLanes(Wide(pairs), WideHigh(pairs), w);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(mixed, mixed));
    }
#endif
    for (; x < count; ++x) to[x] = Mix(from[first[x]], from[first[x] + 1], columns.Weight(x));
}

void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight, std::uint32_t* out,
             int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i w = _mm_set1_epi16(static_cast<short>(weight));
    for (; x + 4 <= count; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i low = MixLanes(Wide(p), Wide(q), w), high = MixLanes(WideHigh(p), WideHigh(q), w);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) out[x] = Mix(a[x], b[x], weight);
}

// Along the axes the two directions part: each source row that is needed is stretched across once,
// into one of two rows kept, and each target row mixes two of those.
void Stretch(ConstPixels source, Pixels target, const Mapping& map, std::uint32_t tint) {
    thread_local Taps columns, rows;
    thread_local std::vector<std::uint32_t> across[2];
    columns.Make(map.Origin.x, map.PerX.x, target.Width, source.Width);
    rows.Make(map.Origin.y, map.PerY.y, target.Height, source.Height);
    int held[2] = {-1, -1};
    for (auto& row : across) row.resize(static_cast<std::size_t>(target.Width));
    // Across at its own size on whole pixels, as a faded picture is, a row is read where it is.
    const double left = map.Origin.x - 0.5;
    const bool straight =
        map.PerX.x == 1 && left == std::floor(left) && left >= 0 && left + target.Width <= source.Width;
    // The kept row that holds source row `y`, stretched now if neither does, in place of the one
    // other than `keep`.
    const auto stretched = [&](int y, int keep) -> const std::uint32_t* {
        if (straight) return source.Row(y) + static_cast<std::ptrdiff_t>(left);
        for (int k = 0; k < 2; ++k)
            if (held[k] == y) return across[k].data();
        const int k = held[0] == keep ? 1 : 0;
        held[k] = y;
        Across(source.Row(y), columns, source.Width, across[k].data());
        return across[k].data();
    };
    for (int y = 0; y < target.Height; ++y) {
        const int from = rows.From[static_cast<std::size_t>(y)];
        const std::uint32_t weight = rows.Weight(y);
        std::uint32_t* out = target.Row(y);
        if (source.Height < 2 || weight == 0) {
            std::memcpy(out, stretched(from, -1), static_cast<std::size_t>(target.Width) * sizeof *out);
        } else if (weight == 256) {
            std::memcpy(out, stretched(from + 1, -1), static_cast<std::size_t>(target.Width) * sizeof *out);
        } else {
            const std::uint32_t* upper = stretched(from, from + 1);
            MixRows(upper, stretched(from + 1, from), weight, out, target.Width);
        }
        if (tint != 0xffffffff) Tint(out, target.Width, tint);
    }
}

// Narrows [low, high) to the x where low_edge < start + step * x < high_edge.
void Narrow(double start, double step, double lowEdge, double highEdge, double& low, double& high) {
    if (std::abs(step) < 1e-12) {
        if (!(start > lowEdge && start < highEdge)) high = low;
        return;
    }
    double a = (lowEdge - start) / step, b = (highEdge - start) / step;
    if (a > b) std::swap(a, b);
    low = std::max(low, a);
    high = std::min(high, b);
}

// Any other way, pixel by pixel, stepping through the source in 16.16 fixed point. Outside the source
// a sample takes the nearest edge pixel's colour with no alpha, so that the softened edge fades
// rather than darkens.
void Turn(ConstPixels source, Pixels target, const Mapping& map, std::uint32_t tint) {
    const int width = source.Width, height = source.Height;
    const auto at = [&](int x, int y) {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height))
            return source.Row(y)[x];
        return source.Row(std::clamp(y, 0, height - 1))[std::clamp(x, 0, width - 1)] & 0xffffffu;
    };
    constexpr double One = 65536;
    const auto stepX = static_cast<std::int32_t>(std::lround(map.PerX.x * One));
    const auto stepY = static_cast<std::int32_t>(std::lround(map.PerX.y * One));
    for (int y = 0; y < target.Height; ++y) {
        const glm::dvec2 start = map.Origin + static_cast<double>(y) * map.PerY;
        std::uint32_t* out = target.Row(y);
        // Where a sample can touch the source at all: within half a pixel of it.
        double low = 0, high = target.Width;
        Narrow(start.x, map.PerX.x, -0.5, width + 0.5, low, high);
        Narrow(start.y, map.PerX.y, -0.5, height + 0.5, low, high);
        const int from = std::clamp(static_cast<int>(std::floor(low)), 0, target.Width);
        const int to = std::clamp(static_cast<int>(std::ceil(high)), from, target.Width);
        std::fill(out, out + from, 0u);
        std::fill(out + to, out + target.Width, 0u);
        auto u = static_cast<std::int32_t>(std::lround((start.x + from * map.PerX.x - 0.5) * One));
        auto v = static_cast<std::int32_t>(std::lround((start.y + from * map.PerX.y - 0.5) * One));
        for (int x = from; x < to; ++x, u += stepX, v += stepY) {
            const int x0 = u >> 16, y0 = v >> 16;  // floors: the shift keeps the sign
            const auto wx = static_cast<std::uint32_t>((u >> 8) & 0xff);
            const auto wy = static_cast<std::uint32_t>((v >> 8) & 0xff);
            if (static_cast<unsigned>(x0) < static_cast<unsigned>(width - 1) &&
                static_cast<unsigned>(y0) < static_cast<unsigned>(height - 1)) {
                const std::uint32_t* upper = source.Row(y0) + x0;
                const std::uint32_t* lower = upper + source.Pitch;
#if defined(__SSE2__)
                const __m128i top = Wide(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper)));
                const __m128i bottom = Wide(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)));
                const __m128i down = MixLanes(top, bottom, _mm_set1_epi16(static_cast<short>(wy)));
                // The two columns' halves weighted, then added together.
                const __m128i across = _mm_set1_epi16(static_cast<short>(wx));
                const __m128i weights =
                    _mm_unpacklo_epi64(_mm_sub_epi16(_mm_set1_epi16(256), across), across);
                const __m128i both = _mm_mullo_epi16(down, weights);
                const __m128i sum =
                    _mm_add_epi16(_mm_add_epi16(both, _mm_srli_si128(both, 8)), _mm_set1_epi16(128));
                out[x] = static_cast<std::uint32_t>(
                    _mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(sum, 8), sum)));
#else
                out[x] = Mix(Mix(upper[0], lower[0], wy), Mix(upper[1], lower[1], wy), wx);
#endif
            } else if (x0 < -1 || y0 < -1 || x0 >= width || y0 >= height) {
                out[x] = 0;
            } else {
                out[x] =
                    Mix(Mix(at(x0, y0), at(x0, y0 + 1), wy), Mix(at(x0 + 1, y0), at(x0 + 1, y0 + 1), wy), wx);
            }
        }
        if (tint != 0xffffffff) Tint(out + from, to - from, tint);
    }
}

}  // namespace

bool Upright(const Quad& quad) {
    return std::fmod(quad.Angle, 360.0f) == 0;
}

Box Covered(const Quad& quad) {
    if (!(quad.Size.x > 0 && quad.Size.y > 0)) return {};
    const auto whole = [](glm::vec2 v, auto round) {
        return glm::ivec2(static_cast<int>(round(v.x)), static_cast<int>(round(v.y)));
    };
    if (Upright(quad)) {
        // The pixels whose centres lie in the quad, rounded as a picture at its own size is placed.
        const auto half = [](float v) { return std::floor(v + 0.5f); };
        return {whole(quad.Center - quad.Size / 2.0f, half), whole(quad.Center + quad.Size / 2.0f, half)};
    }
    const float angle = glm::radians(quad.Angle), c = std::cos(angle), s = std::sin(angle);
    const glm::vec2 half = quad.Size / 2.0f;
    const glm::vec2 reach{std::abs(half.x * c) + std::abs(half.y * s),
                          std::abs(half.x * s) + std::abs(half.y * c)};
    return {whole(quad.Center - reach, [](float v) { return std::floor(v); }),
            whole(quad.Center + reach, [](float v) { return std::ceil(v); })};
}

Mapping Mapping::Of(glm::ivec2 size, const Quad& quad, glm::ivec2 at) {
    double c = 1, s = 0;
    if (!Upright(quad)) {
        const double angle = glm::radians(static_cast<double>(quad.Angle));
        c = std::cos(angle);
        s = std::sin(angle);
    }
    // A screen point is turned back into the quad's own axes, then scaled to the source's pixels.
    const double kx = size.x / static_cast<double>(quad.Size.x) * (quad.FlipX ? -1 : 1);
    const double ky = size.y / static_cast<double>(quad.Size.y);
    const glm::dvec2 d = glm::dvec2(at) + 0.5 - glm::dvec2(quad.Center);
    Mapping map;
    map.Origin = glm::dvec2(size) * 0.5 + glm::dvec2((d.x * c + d.y * s) * kx, (d.y * c - d.x * s) * ky);
    map.PerX = {c * kx, -s * ky};
    map.PerY = {s * kx, c * ky};
    return map;
}

void Resample(ConstPixels source, Pixels target, const Mapping& map, std::uint32_t tint) {
    if (source.Width <= 0 || source.Height <= 0 || target.Width <= 0 || target.Height <= 0) return;
    if (map.PerX.y == 0 && map.PerY.x == 0) {
        Stretch(source, target, map, tint);
    } else {
        Turn(source, target, map, tint);
    }
}

void Fill(Pixels target, std::uint32_t argb) {
    for (int y = 0; y < target.Height; ++y) std::fill_n(target.Row(y), target.Width, argb);
}

}  // namespace Quimbel::Sdl
