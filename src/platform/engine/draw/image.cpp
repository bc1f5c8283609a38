#include "platform/engine/draw/image.h"

#include <cmath>

#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

SpriteRef Sprite::Named(std::string picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Picture = std::move(picture);
    return sprite;
}

SpriteRef Sprite::Document(std::string svg) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Svg = std::move(svg);
    return sprite;
}

SpriteRef Sprite::Downloaded(std::shared_ptr<const std::string> bytes, glm::ivec2 size, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Bytes = std::move(bytes);
    sprite->BytesSize = size;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

SpriteRef Sprite::Of(TextureRef texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Texture = std::move(texture);
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

glm::vec2 Sprite::NativeSize() const {
    if (Texture) return glm::vec2(Texture->Size);
    return Bytes ? glm::vec2(BytesSize) : glm::vec2(0, 0);
}

TextureRef Sprite::Raster(Graphics& device, glm::ivec2 pixels, Making when) const {
    if (Texture) return Texture;
    if (Bytes)
        return device.Decode(std::span(reinterpret_cast<const std::uint8_t*>(Bytes->data()), Bytes->size()),
                             pixels, when);
    return Svg.empty() ? device.Picture(Picture, pixels, when) : device.Svg(Svg, pixels, when);
}

TextureRef Image::Raster(Painter& painter, glm::ivec2 pixels) {
    if (Picture->Texture) return Picture->Texture;
    // Painted in this frame already (out of sight, to prepare it) or in the one before.
    const std::int64_t frame = Time().FrameCount();
    const bool shown = frame <= _painted + 1;
    _painted = frame;
    // Re-rasterise only when the size shown changes by more than a pixel or two (a resize), and has
    // come to rest.
    const bool sameSize = std::abs(pixels.x - _rasterSize.x) <= 2 && std::abs(pixels.y - _rasterSize.y) <= 2;
    const bool moving = _shown.Moving(pixels);
    if (_raster && _rasterOf == Picture && (sameSize || moving)) return _raster;
    Graphics& device = painter.Device();
    if (!_raster || _rasterOf != Picture) {
        // A download came late anyway: it may come a frame or two later still rather than hold that
        // frame up.
        TextureRef made =
            Picture->Raster(device, pixels, ComesLate || Picture->Bytes ? Making::Soon : Making::Now);
        // The picture shown stays until the one on its way is in.
        if (!made && device.Pending() && _raster && shown) return _raster;
        _waiting = std::nullopt;
        _rasterOf = Picture;
        _rasterSize = pixels;
        _raster = std::move(made);
        return _raster;
    }
    // Only the size has changed: the raster drawn stays, stretched, until the new one is in.
    const auto take = [&](glm::ivec2 size) {
        TextureRef made = Picture->Raster(device, size, Making::Soon);
        if (!made && device.Pending()) return false;
        _raster = std::move(made);
        _rasterSize = size;
        return true;
    };
    if (_waiting && *_waiting != pixels) take(*_waiting);
    _waiting = std::nullopt;
    if (!take(pixels)) _waiting = pixels;
    return _raster;
}

void Image::Paint(Painter& painter) {
    const Object& object = GetObject();
    if (!Picture || object.Size.x <= 0 || object.Size.y <= 0) return;
    glm::vec2 from{0, 0}, to = object.Size;
    const glm::vec2 native = Picture->NativeSize();
    if (Fit != ImageFit::Stretch && native.x > 0 && native.y > 0) {
        const float byWidth = object.Size.x / native.x, byHeight = object.Size.y / native.y;
        const float scale =
            Fit == ImageFit::Contain ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
        const glm::vec2 size = native * scale;
        from = (object.Size - size) * 0.5f;
        to = from + size;
    }
    const glm::vec2 scale = Painter::PixelScale(object);
    const glm::ivec2 pixels(std::max(1, static_cast<int>(std::lround((to.x - from.x) * scale.x))),
                            std::max(1, static_cast<int>(std::lround((to.y - from.y) * scale.y))));
    if (TextureRef texture = Raster(painter, pixels)) {
        Quad quad = Painter::QuadOf(object, from, to);
        quad.FlipX = FlipX;
        Color tint = Tint;
        tint.A *= object.WorldAlpha();
        // A covering picture is cut at its object's edges.
        const bool overflows = from.x < 0 || from.y < 0;
        if (overflows) painter.PushClip(object);
        if (tint.A > 0.001f) painter.Device().Draw(*texture, quad, tint);
        if (overflows) painter.PopClip();
    }
}

void Fill::Paint(Painter& painter) {
    painter.Fill(GetObject(), {0, 0}, GetObject().Size, Tint);
}

}  // namespace Quimbel
