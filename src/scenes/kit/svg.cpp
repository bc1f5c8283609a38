/*
 * Writes small drawings as SVG text, with no state kept between calls. Each one defines its
 * gradients under short ids, appends shapes that refer to them by url(#id), and wraps the result
 * in a document of the asked size. Later shapes cover earlier ones, so the order of the appends
 * makes the look. One unit in the body is one unit of that size. The glow and the backdrop use the
 * soft wrapper, since neither has an edge that a coarse raster would spoil.
 */
#include "scenes/kit/svg.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Quimbel::Svg {
namespace {

// The shares of the size shown that a glow and a backdrop are rasterised at.
constexpr float GlowDetail = 0.25f, BackdropDetail = 0.25f;

// Give the stops in rising order of At: SVG lifts an offset that is lower than the one before it.
// The alpha travels apart from the colour, as stop-opacity.
std::string Stops(const Gradient& gradient) {
    std::string stops;
    for (const auto& stop : gradient) {
        stops += fmt::format(R"~(<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:.3f}"/>)~", stop.At,
                             stop.Tint.Css(), stop.Tint.A);
    }
    return stops;
}

// The percentages refer to the box of the shape being painted, so one definition spans the full
// height of whatever rectangle uses it.
std::string LinearDef(const std::string& id, const Gradient& gradient) {
    return fmt::format(R"~(<linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">{}</linearGradient>)~",
                       id, Stops(gradient));
}

std::string Document(glm::vec2 size, const std::string& body) {
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.1f}" height="{1:.1f}" viewBox="0 0 {0:.1f} {1:.1f}">{2}</svg>)~",
        size.x, size.y, body);
}

// A drawing with no sharp edge, which the device may rasterise at `detail` of the size shown and
// stretch: large glows cost a frame otherwise, and their blur hides the loss.
std::string SoftDocument(glm::vec2 size, const std::string& body, float detail) {
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.1f}" height="{1:.1f}" viewBox="0 0 {0:.1f} {1:.1f}" data-detail="{3:.2f}">{2}</svg>)~",
        size.x, size.y, body, detail);
}

std::string RoundRect(float x, float y, float w, float h, float r, const std::string& paint,
                      float opacity = 1) {
    // Limits the radius to half the shorter side, so 50 on a 200 by 40 bar becomes 20. Panel may
    // pass a negative one when its inset exceeds its radius, and that becomes a square corner.
    r = std::max(0.0f, std::min({r, w / 2, h / 2}));
    return fmt::format(
        R"~(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}" fill="{}" fill-opacity="{:.3f}"/>)~",
        x, y, w, h, r, paint, opacity);
}

}  // namespace

Gradient Vertical(Color top, Color bottom) {
    return {{0, top}, {1, bottom}};
}

// Stacks filled rectangles, each smaller than the one below, so that the uncovered edges read as
// rim, frame and lip. With a height of 80, a frame of 4.8 and a lip, the lip is 5.6, the inset 2 +
// 4.8 = 6.8 and the face 80 - 13.6 - 5.6 = 60.8 high.
std::string Panel(glm::vec2 size, const PanelLook& look) {
    const float w = size.x, h = size.y;
    std::string defs = LinearDef("fill", look.Fill);
    if (!look.Frame.empty()) defs += LinearDef("frame", look.Frame);
    defs += LinearDef("gloss", {{0, Color{1, 1, 1, look.Gloss}}, {0.5f, Color{1, 1, 1, 0}}});
    std::string body = "<defs>" + defs + "</defs>";
    const float lip = look.Lip ? std::max(3.0f, h * 0.07f) : 0;
    body += RoundRect(0, 0, w, h, look.Radius, look.Rim.Css(), look.Rim.A);
    // Leaves 2 units of the rim showing all round as an outline.
    float inset = 2;
    if (!look.Frame.empty()) {
        body += RoundRect(inset, inset, w - 2 * inset, h - 2 * inset - lip * 0.3f, look.Radius - inset,
                          "url(#frame)");
        inset += look.FrameWidth;
    }
    const float innerW = w - 2 * inset, innerH = h - 2 * inset - lip;
    const float innerR = look.Radius - inset;
    // The same shape as the face but lower by the lip's height; the face then covers all but the
    // strip along the bottom.
    if (look.Lip)
        body += RoundRect(inset, inset + lip, innerW, innerH, innerR, look.LipColor.Css(), look.LipColor.A);
    body += RoundRect(inset, inset, innerW, innerH, innerR, "url(#fill)");
    // The gloss: a lighter band over the top half, in the fill's own outline so that it stays inside
    // the rounded ends of a short bar.
    body += RoundRect(inset, inset, innerW, innerH, innerR, "url(#gloss)");
    return Document(size, body);
}

// The border must be wider than 6, as the metal stroke is 6 narrower than the band. A border of 14
// gives strokes of 14, 8 and 2 on one line, so the rim shows 3 wide on both sides of the metal.
// The middle stays open.
std::string Frame(glm::vec2 size, float border, float radius, const Gradient& metal, Color rim) {
    // Strokes along the middle of the band: each covers the band from that line outwards and inwards.
    const float half = border / 2, w = size.x - border, h = size.y - border;
    const float r = std::max(0.0f, radius - half);
    const auto band = [&](const std::string& paint, float width, float opacity) {
        return fmt::format(
            R"~(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}" fill="none" stroke="{}" stroke-width="{:.2f}" stroke-opacity="{:.3f}"/>)~",
            half, half, w, h, r, paint, width, opacity);
    };
    // In user space the gradient runs over the whole height of the drawing; the default box would
    // leave out the outer half of the stroke.
    std::string body = fmt::format(
        R"~(<defs><linearGradient id="metal" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{:.1f}">{}</linearGradient></defs>)~",
        size.y, Stops(metal));
    body += band(rim.Css(), border, rim.A);
    body += band("url(#metal)", border - 6, 1);
    body += band("#ffffff", 2, 0.5f);
    return Document(size, body);
}

std::string Backdrop(glm::vec2 size, Color centre, Color edge, Color spots, unsigned seed) {
    std::string body =
        fmt::format(R"~(<defs><radialGradient id="glow" cx="50%" cy="45%" r="75%">{}</radialGradient>)~"
                    R"~(<radialGradient id="spot" cx="50%" cy="50%" r="50%">{}</radialGradient></defs>)~",
                    Stops({{0, centre}, {1, edge}}), Stops({{0, spots}, {1, spots.WithAlpha(0)}}));
    body += fmt::format(R"~(<rect width="{:.1f}" height="{:.1f}" fill="url(#glow)"/>)~", size.x, size.y);
    // Seeded by the caller, so that the same arguments give the same spots again instead of new
    // ones at each call.
    std::mt19937 chance(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 26; ++i) {
        // From 20 to 90 units whatever the size of the backdrop, so a larger one gets sparser
        // spots.
        const float r = 20 + unit(chance) * 70;
        body += fmt::format(
            R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="url(#spot)" fill-opacity="{:.2f}"/>)~",
            unit(chance) * size.x, unit(chance) * size.y, r, 0.25f + unit(chance) * 0.5f);
    }
    return SoftDocument(size, body, BackdropDetail);
}

std::string Spinner(float size, Color color) {
    std::string body;
    const float c = size / 2, ring = size * 0.36f, dot = size * 0.075f;
    for (int i = 0; i < 10; ++i) {
        const float angle = i * 2 * std::numbers::pi_v<float> / 10;
        body +=
            fmt::format(R"~(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="{}" fill-opacity="{:.2f}"/>)~",
                        c + std::cos(angle) * ring, c + std::sin(angle) * ring, dot * (0.55f + 0.045f * i),
                        color.Css(), 0.15f + 0.085f * i);
    }
    return Document({size, size}, body);
}

std::string Coin(float size) {
    const float c = size / 2;
    std::string body = "<defs>" + LinearDef("rim", Vertical(Color::Hex(0xfff3b0), Color::Hex(0xb8720f))) +
                       LinearDef("face", Vertical(Color::Hex(0xffd54a), Color::Hex(0xe39a12))) + "</defs>";
    body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.2f}" fill="#7a4a08"/>)~", c, c);
    body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.2f}" fill="url(#rim)"/>)~", c, c * 0.94f);
    body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.2f}" fill="url(#face)"/>)~", c, c * 0.78f);
    body += fmt::format(
        R"~(<circle cx="{0}" cy="{0}" r="{1:.2f}" fill="none" stroke="#c07a10" stroke-width="{2:.2f}"/>)~", c,
        c * 0.70f, size * 0.025f);
    // The emblem: a pediment over four columns on a base.
    const float s = size / 100;
    // The emblem is drawn on a grid of 100 by 100 and scaled to the coin: by 0.64 for a size of
    // 64.
    body += fmt::format(R"~(<g fill="#b86e0a" transform="scale({:.4f})">)~", s);
    body += R"~(<path d="M50 24 L74 38 L26 38 Z"/><rect x="28" y="40" width="44" height="4"/>)~";
    // The columns start at 31, 42, 53 and 64, so the last ends at 70, under the beam that runs
    // from 28 to 72.
    for (int i = 0; i < 4; ++i)
        body += fmt::format(R"~(<rect x="{}" y="46" width="6" height="22"/>)~", 31 + i * 11);
    body += R"~(<rect x="26" y="70" width="48" height="5"/></g>)~";
    body += fmt::format(
        R"~(<ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}" fill="#ffffff" fill-opacity="0.35"/>)~",
        c * 0.78f, c * 0.62f, c * 0.34f, c * 0.16f);
    return Document({size, size}, body);
}

std::string Sparkle(float size, Color color) {
    // The tips sit at the middles of the four sides, and t is how far the curves' control points
    // lie from the centre on each axis. A smaller t makes thinner arms.
    const float c = size / 2, t = size * 0.09f;
    return Document(
        {size, size},
        fmt::format(
            R"~(<path d="M{0} 0 Q{1} {2} {3} {0} Q{1} {4} {0} {3} Q{5} {4} 0 {0} Q{5} {2} {0} 0 Z" fill="{6}"/>)~",
            c, c + t, c - t, size, c + t, c - t, color.Css()));
}

std::string Glow(float size, Color color) {
    return SoftDocument(
        {size, size},
        fmt::format(R"~(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">{0}</radialGradient></defs>)~"
                    R"~(<circle cx="{1}" cy="{1}" r="{1}" fill="url(#g)"/>)~",
                    Stops({{0, color}, {0.4f, color.WithAlpha(color.A * 0.5f)}, {1, color.WithAlpha(0)}}),
                    size / 2),
        GlowDetail);
}

// The gradient's centre lies up and to the left, which lights the ball from there. The radius
// leaves room for the outline: at size 100 it is 47 with a stroke of 4, so the ball ends at 49 of
// 50.
std::string Ball(float size, Color color) {
    const float r = size / 2;
    const Color dark{color.R * 0.45f, color.G * 0.45f, color.B * 0.45f, 1};
    return Document(
        {size, size},
        fmt::format(
            R"~(<defs><radialGradient id="b" cx="36%" cy="30%" r="75%">{0}</radialGradient>)~"
            R"~(<radialGradient id="s" cx="50%" cy="50%" r="50%">{1}</radialGradient></defs>)~"
            R"~(<circle cx="{2}" cy="{2}" r="{3:.2f}" fill="url(#b)" stroke="#2a0f3d" stroke-width="{4:.2f}"/>)~"
            R"~(<circle cx="{2}" cy="{2}" r="{5:.2f}" fill="#ffffff" fill-opacity="0.9"/>)~"
            R"~(<ellipse cx="{6:.2f}" cy="{7:.2f}" rx="{8:.2f}" ry="{9:.2f}" fill="url(#s)"/>)~",
            Stops({{0, Color{1, 1, 1, 1}}, {0.25f, color}, {1, dark}}),
            Stops({{0, Color{1, 1, 1, 0.85f}}, {1, Color{1, 1, 1, 0}}}), r, r - size * 0.03f, size * 0.04f,
            r * 0.52f, r * 0.7f, r * 0.55f, r * 0.34f, r * 0.2f));
}

std::string Rays(float size, Color color, int count) {
    // Half the angle of one ray, which is a quarter of its share of the circle, so rays and gaps
    // are equally wide. With 12 rays the share is 30 degrees, half is 7.5 and a ray spans 15.
    const float c = size / 2, half = std::numbers::pi_v<float> / count / 2;
    std::string body =
        fmt::format(R"~(<defs><radialGradient id="r" cx="50%" cy="50%" r="50%">{}</radialGradient></defs>)~",
                    Stops({{0, color}, {0.55f, color.WithAlpha(color.A * 0.45f)}, {1, color.WithAlpha(0)}}));
    body += R"~(<g fill="url(#r)">)~";
    for (int i = 0; i < count; ++i) {
        const float angle = i * 2 * std::numbers::pi_v<float> / count;
        body += fmt::format(R"~(<path d="M{0:.2f} {0:.2f} L{1:.2f} {2:.2f} L{3:.2f} {4:.2f} Z"/>)~", c,
                            c + std::cos(angle - half) * c, c + std::sin(angle - half) * c,
                            c + std::cos(angle + half) * c, c + std::sin(angle + half) * c);
    }
    return Document({size, size}, body + "</g>");
}

}  // namespace Quimbel::Svg
