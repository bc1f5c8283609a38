#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
    float ShownSize() const { return _drawn.Text == _text && Rasterised() ? _drawn.Style.Size : Style.Size; }

    void Paint(Painter& painter) override;

private:
    // One run of a rich text, drawn at `At` pixels from the text's corner.
    struct Piece {
        TextureRef Raster;
        glm::vec2 At{0, 0};
    };
    // What a raster is made of: the text, the style before fitting, the scale, the wrap and the box.
    struct Shape {
        std::string Text;
        TextStyle Style;
        float Scale = 0, Wrap = 0;
        bool Rich = false;
        glm::vec2 Box{0, 0};
        bool operator==(const Shape&) const = default;
        // The same text in the same box, whatever the scale.
        bool SameText(const Shape& other) const {
            return Text == other.Text && Style == other.Style && Rich == other.Rich && Box == other.Box &&
                   (Wrap == 0) == (other.Wrap == 0);
        }
    };

    // Rasterises `shape`, shrunk to fit its box; whether it is in. A raster asked for soon that is
    // not yet made leaves the one drawn as it is.
    bool Rasterise(Graphics& device, const Shape& shape, Making when);
    glm::vec2 MeasureIn(Graphics& device, std::string_view text, bool rich, const TextStyle& style, float ppu,
                        float wrap) const;
    // Lays the runs of a rich text out line by line; rasterises them into `pieces` when given one, and
    // then tells by `pending` whether one of them is not yet made.
    static glm::vec2 LayOutRuns(Graphics& device, std::string_view text, const TextStyle& style, float ppu,
                                std::vector<Piece>* pieces, Making when, bool* pending);
    bool Rasterised() const { return _raster || !_pieces.empty(); }

    std::string _text;
    TextureRef _raster;
    std::vector<Piece> _pieces;  // in place of the raster, for a rich text
    glm::vec2 _piecesSize{0, 0};
    Shape _drawn;
    // The raster last asked for soon and not yet in, once one is drawn: a count-up that moves on
    // still takes it when it comes, and so shows each step a frame late rather than none until it stops.
    std::optional<Shape> _waiting;
    std::int64_t _painted = -2;  // the frame last painted in
    SizeWatch _shown;
};

}  // namespace Quimbel
