/*
 * Lays out text that mixes words and emoji by giving each piece a label of its own, in centred
 * lines. EmojiText makes a transparent label that holds the whole text and adds an EmojiFlow
 * beside it. LateUpdate compares that label's text and size with those last laid out, and calls
 * Rebuild on a change. Rebuild has Split cut the text into pieces, measures them, breaks them into
 * lines and makes the child labels that are seen.
 */
#include "scenes/kit/emoji_text.h"

#include <vector>

#include "platform/engine/objects/object.h"

namespace Quimbel::kit {
namespace {

// A run of either letters or emoji that is never broken across lines. Split fills in everything
// but Width, which Rebuild measures.
struct Piece {
    std::string Text;
    bool Emoji = false;
    bool SpaceBefore = false;
    bool BreakBefore = false;  // a "\n" before it starts a new line
    int Symbols = 0;           // emoji drawn, joiners and variation marks aside
    float Width = 0;
};

// The length of the UTF-8 sequence at `at`, and its code point.
std::pair<std::size_t, char32_t> Decode(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length. For the ghost, F0 9F 91 BB, it is 4; the mask 0x3F >> 3 =
    // 0x07 keeps the low bits of F0, and each later byte adds six more, which gives 0x1F47B.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    // A sequence cut off by the end of the text counts only the bytes left, so the caller's index
    // never passes the end.
    return {std::min(length, text.size() - at), point};
}

// The variation mark 0xFE0F and the joiner 0x200D count as emoji so that they stay in one piece
// with the symbol they belong to.
bool IsEmoji(char32_t point) {
    return point >= 0x1F000 || (point >= 0x2600 && point <= 0x27BF) || (point >= 0x2B00 && point <= 0x2BFF) ||
           point == 0xFE0F || point == 0x200D || (point >= 0x2190 && point <= 0x21FF);
}

// Words, with the emoji of a word apart from its letters ("🔱," is a symbol and a comma).
std::vector<Piece> Split(const std::string& text) {
    std::vector<Piece> pieces;
    bool space = false, lineBreak = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto [length, point] = Decode(text, at);
        if (point == ' ' || point == '\n') {
            // Blanks are only remembered for the next piece, so a run of them counts as one:
            // "a\n\nb" gives two lines with no empty line between, and blanks at the end vanish.
            space = true;
            lineBreak = lineBreak || point == '\n';
        } else {
            const bool emoji = IsEmoji(point);
            if (pieces.empty() || space || pieces.back().Emoji != emoji) {
                pieces.push_back({"", emoji, space, lineBreak});
                // The break belongs to the piece just started; kept on, it would also break before
                // the next one.
                lineBreak = false;
            }
            pieces.back().Text += text.substr(at, length);
            if (emoji && point != 0xFE0F && point != 0x200D) ++pieces.back().Symbols;
            space = false;
        }
        at += length;
    }
    return pieces;
}

}  // namespace

// Polling lets callers simply set the label's text. While text and size stay the same, no child is
// touched.
void EmojiFlow::LateUpdate() {
    const auto* source = Get<Label>();
    if (!source || (source->Text() == _shown && GetObject().Size == _shownSize)) return;
    Rebuild(*source);
}

void EmojiFlow::Rebuild(const Label& source) {
    // Recorded first, because the layout below reads both values and LateUpdate compares against
    // them in the next frame.
    _shown = source.Text();
    _shownSize = GetObject().Size;
    // Every child goes, so nothing else may be kept under this object.
    for (const auto& child : GetObject().Children()) child->Destroy();
    const float size = Style.Size;
    const float gap = size * 0.28f, lineHeight = size * 1.3f;
    std::vector<std::vector<Piece>> lines(1);
    float width = 0;
    for (Piece& piece : Split(_shown)) {
        // Emoji are not measured but given 1.3 times the type size each: at size 34, two symbols
        // take 88.4.
        piece.Width = piece.Emoji ? size * 1.3f * static_cast<float>(piece.Symbols)
                                  : Label(piece.Text, Style).Measure().x;
        const float extra = (lines.back().empty() || !piece.SpaceBefore ? 0 : gap) + piece.Width;
        // The first piece of a line never breaks, so one wider than the whole area still gets a
        // line and runs over its sides.
        if (!lines.back().empty() && (piece.BreakBefore || width + extra > _shownSize.x)) {
            lines.emplace_back();
            width = 0;
            piece.SpaceBefore = false;
        }
        width += lines.back().empty() ? piece.Width : extra;
        lines.back().push_back(piece);
    }
    // Centres the block on the object: at size 30 a line is 39 high, so two lines sit at -19.5 and
    // 19.5.
    float y = -static_cast<float>(lines.size() - 1) * lineHeight / 2;
    for (const auto& line : lines) {
        float lineWidth = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            lineWidth += line[i].Width + (i && line[i].SpaceBefore ? gap : 0);
        float x = -lineWidth / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Piece& piece = line[i];
            if (i && piece.SpaceBefore) x += gap;
            // x is the piece's left edge, while a place is given by its centre, hence the half
            // width.
            const Place place{{x + piece.Width / 2, y}, {piece.Width + 2, lineHeight}};
            Label& label =
                piece.Emoji ? Symbol(GetObject(), "Emoji", piece.Text, {place.At, {piece.Width, size * 1.3f}})
                            : Text(GetObject(), "Word", piece.Text, Style, place);
            label.GetObject().InputEnabled = false;
            x += piece.Width;
        }
        y += lineHeight;
    }
}

Label& EmojiText(Object& parent, const std::string& name, const std::string& text, const TextStyle& style,
                 const Place& place) {
    Label& label = Text(parent, name, text, style, place);
    // The flow gets the visible style from the parameter. The label's own colours lose only their
    // alpha below, so it still holds the text without showing it twice.
    label.GetObject().Add<EmojiFlow>().Style = style;
    label.Style.Fill = label.Style.Fill.WithAlpha(0);
    label.Style.Outline = label.Style.Outline.WithAlpha(0);
    label.Style.Shadow = label.Style.Shadow.WithAlpha(0);
    return label;
}

}  // namespace Quimbel::kit
