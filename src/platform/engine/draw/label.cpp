#include "platform/engine/draw/label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

glm::vec2 Label::Measure() const {
    Graphics& graphics = Engine::Current().GetGraphics();
    const float ppu = Engine::Current().PixelsPerUnit();
    return graphics.MeasureText(_text, Style, ppu, 0) / ppu;
}

float Label::OffsetAt(std::size_t bytes) const {
    const Object& object = GetObject();
    const bool drawn = _raster && _rasterText == _text && _rasterScale > 0;
    const TextStyle& style = drawn ? _rasterStyle : Style;
    const float ppu = drawn ? _rasterScale : Engine::Current().PixelsPerUnit();
    const float width = _text.empty() ? 0 : (drawn ? _raster->Size.x / ppu : Measure().x);
    float from = 0;
    switch (style.Align) {
        case TextAlign::Left: from = 0; break;
        case TextAlign::Center: from = (object.Size.x - width) * 0.5f; break;
        case TextAlign::Right: from = object.Size.x - width; break;
    }
    if (bytes == 0 || _text.empty()) return from;
    Graphics& graphics = Engine::Current().GetGraphics();
    const std::string_view prefix = std::string_view(_text).substr(0, bytes);
    // The raster's width may carry an outline on both sides that a measure leaves out.
    const float whole = graphics.MeasureText(_text, style, ppu, 0).x / ppu;
    const float edge = std::max(0.0f, (width - whole) * 0.5f);
    return from + edge + graphics.MeasureText(prefix, style, ppu, 0).x / ppu;
}

void Label::Paint(Painter& painter) {
    const Object& object = GetObject();
    if (_text.empty() || object.Size.x <= 0) return;
    const float shown = Painter::PixelScale(object).y;
    if (shown <= 0) return;
    // A scale on the move keeps the raster's own: the raster is drawn stretched until it rests.
    const bool moving = _shown.Moving({shown, shown});
    const float ppu = _raster && moving ? _rasterScale : shown;
    const float wrap = Wrap ? object.Size.x * ppu : 0;
    const bool same = _raster && _rasterText == _text && _rasterStyle == Style && _rasterScale == ppu &&
                      _rasterWrap == wrap && _rasterBox == object.Size;
    if (!same) Rasterise(painter.Device(), ppu, wrap);
    if (!_raster) return;
    const glm::vec2 size = glm::vec2(_raster->Size) / ppu;
    glm::vec2 from{0, 0};
    switch (Style.Align) {
        case TextAlign::Left: from.x = 0; break;
        case TextAlign::Center: from.x = (object.Size.x - size.x) * 0.5f; break;
        case TextAlign::Right: from.x = object.Size.x - size.x; break;
    }
    switch (Vertical) {
        case VerticalAlign::Top: from.y = 0; break;
        case VerticalAlign::Middle: from.y = (object.Size.y - size.y) * 0.5f; break;
        case VerticalAlign::Bottom: from.y = object.Size.y - size.y; break;
    }
    painter.Draw(object, *_raster, from, from + size, {1, 1, 1, 1});
}

void Label::Rasterise(Graphics& device, float ppu, float wrap) {
    const Object& object = GetObject();
    TextStyle style = Style;
    if (ShrinkToFit) {
        const glm::vec2 measured = device.MeasureText(_text, style, ppu, wrap) / ppu;
        float fit = 1;
        if (measured.x > object.Size.x) fit = std::min(fit, object.Size.x / measured.x);
        if (object.Size.y > 0 && measured.y > object.Size.y) fit = std::min(fit, object.Size.y / measured.y);
        // Small steps, so that a count-up does not re-rasterise at a new size every frame.
        if (fit < 1) style.Size = std::max(6.0f, std::floor(style.Size * fit * 4) / 4);
        style.OutlineWidth *= style.Size / Style.Size;
    }
    _raster = device.Text(_text, style, ppu, wrap);
    _rasterText = _text;
    _rasterStyle = Style;
    _rasterScale = ppu;
    _rasterWrap = wrap;
    _rasterBox = object.Size;
}

}  // namespace Quimbel
