#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/draw/graphic.h"

namespace Quimbel {

// A picture that an image shows: a content picture, an SVG document the program wrote, a downloaded
// picture's bytes, or a texture made elsewhere. All but the texture are made at the size shown. Pixels
// per unit and pivot are kept for the callers that size pictures by them.
struct Sprite {
    std::string Picture;
    std::string Svg;
    std::shared_ptr<const std::string> Bytes;  // as downloaded
    glm::ivec2 BytesSize{0, 0};                // the downloaded picture's own size in pixels
    TextureRef Texture;
    float PixelsPerUnit = 100;
    glm::vec2 Pivot{0.5f, 0.5f};

    static std::shared_ptr<const Sprite> Named(std::string picture);
    static std::shared_ptr<const Sprite> Document(std::string svg);
    static std::shared_ptr<const Sprite> Downloaded(std::shared_ptr<const std::string> bytes, glm::ivec2 size,
                                                    float pixelsPerUnit = 100);
    static std::shared_ptr<const Sprite> Of(TextureRef texture, float pixelsPerUnit = 100);
    // The picture's own size in pixels, when it has one (a texture or a download); else zero.
    glm::vec2 NativeSize() const;
    // Made at `pixels` by the device, or the texture as it is.
    TextureRef Raster(Graphics& device, glm::ivec2 pixels, Making when) const;
};
using SpriteRef = std::shared_ptr<const Sprite>;

enum class ImageFit { Stretch, Contain, Cover };

// Draws a sprite over its object's rectangle, rasterised once at the size it is shown.
class Image : public Graphic {
public:
    SpriteRef Picture;
    Color Tint{1, 1, 1, 1};
    ImageFit Fit = ImageFit::Stretch;
    bool FlipX = false;

    Image() = default;
    explicit Image(SpriteRef picture) : Picture(std::move(picture)) {}
    void Paint(Painter& painter) override;

private:
    TextureRef Raster(Painter& painter, glm::ivec2 pixels);
    SpriteRef _rasterOf;
    glm::ivec2 _rasterSize{0, 0};
    TextureRef _raster;
    std::optional<glm::ivec2> _waiting;  // the size last asked for soon and not yet in
    SizeWatch _shown;
    std::int64_t _painted = -2;  // the frame last painted in
};

// A plain rectangle of colour: tints, bars, backdrops.
class Fill : public Graphic {
public:
    Color Tint{1, 1, 1, 1};
    Fill() = default;
    explicit Fill(Color tint) : Tint(tint) {}
    void Paint(Painter& painter) override;
};

}  // namespace Quimbel
