#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/draw/graphic.h"

namespace Quimbel {

enum class VerticalAlign { Top, Middle, Bottom };

// A piece of one line of a rich text, in the regular or the bold weight.
struct TextRun {
    std::string Text;
    bool Bold = false;
    bool operator==(const TextRun&) const = default;
};

// A rich text's lines ("\n" breaks them; a "\r" beside it is dropped), each split into runs where
// "<b>" and "</b>" switch the bold weight on and off. Any other "<" is text.
std::vector<std::vector<TextRun>> BoldRuns(std::string_view markup);
// The heavier face of the same family; a face without one is its own.
FontFace BoldFace(FontFace face);

// A text in its object's rectangle. It shrinks to fit the rectangle (never grows past its style's
// size), so that no label is clipped at any window shape, and is rasterised at the size shown.
class Label : public Graphic {
public:
    TextStyle Style;
    bool Wrap = false;
    bool ShrinkToFit = true;
    VerticalAlign Vertical = VerticalAlign::Middle;
    // The text's "<b>" runs are drawn in the bold face (`BoldRuns`); it breaks at "\n" only.
    bool RichText = false;

    Label() = default;
    Label(std::string text, TextStyle style) : Style(style), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The size the text takes in design units at its style's size, unwrapped.
    glm::vec2 Measure() const;
    // Where, across the object, the text as last drawn reaches after its first `bytes` bytes; and
    // the size its letters were drawn at. A one-line text only.
    float OffsetAt(std::size_t bytes) const;
    float ShownSize() const { return _rasterText == _text && Rasterised() ? _rasterStyle.Size : Style.Size; }

    void Paint(Painter& painter) override;

private:
    // One run of a rich text, drawn at `At` pixels from the text's corner.
    struct Piece {
        TextureRef Raster;
        glm::vec2 At{0, 0};
    };

    // Rasterises the text in the object's rectangle at `ppu` pixels per unit, shrunk to fit.
    void Rasterise(Graphics& device, float ppu, float wrap);
    glm::vec2 MeasureIn(Graphics& device, const TextStyle& style, float ppu, float wrap) const;
    // Lays the runs of a rich text out line by line; rasterises them into `pieces` when given one.
    glm::vec2 LayOutRuns(Graphics& device, const TextStyle& style, float ppu,
                         std::vector<Piece>* pieces) const;
    bool Rasterised() const { return _raster || !_pieces.empty(); }

    std::string _text;
    TextureRef _raster;
    std::vector<Piece> _pieces;  // in place of the raster, for a rich text
    glm::vec2 _piecesSize{0, 0};
    // What the raster was made of: the text, the style before fitting, the scale, the wrap and the box.
    std::string _rasterText;
    TextStyle _rasterStyle;
    float _rasterScale = 0, _rasterWrap = 0;
    bool _rasterRich = false;
    glm::vec2 _rasterBox{0, 0};
    SizeWatch _shown;
};

}  // namespace Quimbel
