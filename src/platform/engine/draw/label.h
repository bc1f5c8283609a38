#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/draw/graphic.h"

namespace Quimbel {

enum class VerticalAlign { Top, Middle, Bottom };

// A text in its object's rectangle. It shrinks to fit the rectangle (never grows past its style's
// size), so that no label is clipped at any window shape, and is rasterised at the size shown.
class Label : public Graphic {
public:
    TextStyle Style;
    bool Wrap = false;
    bool ShrinkToFit = true;
    VerticalAlign Vertical = VerticalAlign::Middle;

    Label() = default;
    Label(std::string text, TextStyle style) : Style(style), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The size the text takes in design units at its style's size, unwrapped.
    glm::vec2 Measure() const;
    // Where, across the object, the text as last drawn reaches after its first `bytes` bytes; and
    // the size its letters were drawn at. A one-line text only.
    float OffsetAt(std::size_t bytes) const;
    float ShownSize() const { return _rasterText == _text && _raster ? _rasterStyle.Size : Style.Size; }

    void Paint(Painter& painter) override;

private:
    // Rasterises the text in the object's rectangle at `ppu` pixels per unit, shrunk to fit.
    void Rasterise(Graphics& device, float ppu, float wrap);

    std::string _text;
    TextureRef _raster;
    // What the raster was made of: the text, the style before fitting, the scale, the wrap and the box.
    std::string _rasterText;
    TextStyle _rasterStyle;
    float _rasterScale = 0, _rasterWrap = 0;
    glm::vec2 _rasterBox{0, 0};
    SizeWatch _shown;
};

}  // namespace Quimbel
