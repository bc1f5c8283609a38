#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quimbel {

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    // 0xRRGGBB
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // "#rrggbb", for the SVG that the kit writes.
    std::string Css() const;
    bool operator==(const Color&) const = default;
};

enum class FontFace { Regular, Bold, Black, Display, Emoji };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    FontFace Face = FontFace::Bold;
    float Size = 24;  // design units
    Color Fill{1, 1, 1, 1};
    std::optional<Color> FillBottom;  // a vertical gradient from Fill to this
    Color Outline{0, 0, 0, 0};
    float OutlineWidth = 0;  // design units
    Color Shadow{0, 0, 0, 0};
    glm::vec2 ShadowOffset{0, 2};
    TextAlign Align = TextAlign::Center;
    bool operator==(const TextStyle&) const = default;
};

// A picture on the drawing device. Made once at the pixel size it is shown.
class Texture {
public:
    virtual ~Texture() = default;
    glm::ivec2 Size{0, 0};
};
using TextureRef = std::shared_ptr<Texture>;

// Where a texture goes on the screen, in pixels: an upright rectangle turned about its centre.
struct Quad {
    glm::vec2 Center{0, 0};
    glm::vec2 Size{0, 0};
    float Angle = 0;  // degrees, clockwise
    bool FlipX = false;
};

// How soon a picture or text is wanted.
enum class Making {
    // Made before the call returns; one that the device is making already is waited for, not made twice.
    Now,
    // Begun on the device's own worker, where it has one: the call answers none until a later call
    // finds it made, and `Pending` tells that none from one for good. A device without a worker makes
    // it at once.
    Soon,
};

// The drawing device. The desktop layer has the one implementation; headless it draws into memory.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual glm::ivec2 OutputSize() const = 0;
    // A content picture (pictures/NAME.svg or .png) rasterised at `pixels`.
    virtual TextureRef Picture(std::string_view name, glm::ivec2 pixels, Making when) = 0;
    // An SVG document written by the program, rasterised at `pixels`. A soft drawing, whose root
    // carries a `data-detail` below 1, is rasterised at that share of the size and stretched to it.
    virtual TextureRef Svg(std::string_view document, glm::ivec2 pixels, Making when) = 0;
    // Downloaded bytes at their own size; none when they are not a picture.
    virtual TextureRef Decode(std::span<const std::uint8_t> bytes, Making when) = 0;
    // Downloaded bytes made at `pixels`: a drawing rasterised at that size, a raster picture scaled to
    // it with every pixel counted; none when they are not a picture.
    virtual TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) = 0;
    // One run of text; lines break at "\n" and, when `wrapPixels` > 0, to fit that width.
    virtual TextureRef Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                            float wrapPixels, Making when) = 0;
    // Whether the last of the calls above answered none because what it asked for soon is still being
    // made, rather than because it cannot be made (a missing picture, bytes that are not a picture).
    virtual bool Pending() const = 0;
    // The size in pixels that Text would have.
    virtual glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                  float wrapPixels) = 0;

    virtual void Clear(Color color) = 0;
    virtual void Draw(const Texture& texture, const Quad& where, Color tint) = 0;
    virtual void Fill(const Quad& where, Color color) = 0;
    // Limits drawing to a rectangle of pixels, or lifts the limit.
    virtual void Clip(std::optional<glm::vec4> rect) = 0;
    virtual void Present() = 0;
    // The last frame drawn, as a PNG file.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

}  // namespace Quimbel
