#include "platform/engine/draw/label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

std::vector<std::vector<TextRun>> BoldRuns(std::string_view markup) {
    std::vector<std::vector<TextRun>> lines(1);
    bool bold = false;
    const auto add = [&](std::string_view text) {
        if (text.empty()) return;
        if (lines.back().empty() || lines.back().back().Bold != bold) lines.back().push_back({"", bold});
        lines.back().back().Text += text;
    };
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t next = markup.find_first_of("<\n\r", at);
        add(markup.substr(at, next - at));
        if (next == std::string_view::npos) break;
        const std::string_view rest = markup.substr(next);
        if (rest.starts_with("<b>") || rest.starts_with("</b>")) {
            bold = rest[1] == 'b';
            at = next + (bold ? 3 : 4);
        } else if (rest.front() == '\n') {
            lines.emplace_back();
            at = next + 1;
        } else if (rest.front() == '\r' &&
                   ((next > 0 && markup[next - 1] == '\n') || rest == "\r" || rest.starts_with("\r\n"))) {
            at = next + 1;
        } else {
            add(rest.substr(0, 1));
            at = next + 1;
        }
    }
    return lines;
}

FontFace BoldFace(FontFace face) {
    switch (face) {
        case FontFace::Regular: return FontFace::Bold;
        case FontFace::Bold: return FontFace::Black;
        default: return face;
    }
}

glm::vec2 Label::Measure() const {
    Graphics& graphics = Engine::Current().GetGraphics();
    const float ppu = Engine::Current().PixelsPerUnit();
    return MeasureIn(graphics, _text, RichText, Style, ppu, 0) / ppu;
}

glm::vec2 Label::MeasureIn(Graphics& device, std::string_view text, bool rich, const TextStyle& style,
                           float ppu, float wrap) const {
    return rich ? LayOutRuns(device, text, style, ppu, nullptr, Making::Now, nullptr)
                : device.MeasureText(text, style, ppu, wrap);
}

glm::vec2 Label::LayOutRuns(Graphics& device, std::string_view text, const TextStyle& style, float ppu,
                            std::vector<Piece>* pieces, Making when, bool* pending) {
    TextStyle bold = style;
    bold.Face = BoldFace(style.Face);
    // Each run is drawn with its outline and shadow round it, which is all that an empty text measures.
    const glm::vec2 pad = device.MeasureText("", style, ppu, 0);
    const float boldPad = device.MeasureText("", bold, ppu, 0).x;
    const float skip = device.MeasureText("\n", style, ppu, 0).y - pad.y;
    const auto lines = BoldRuns(text);
    std::vector<std::vector<float>> advances;
    std::vector<float> widths;
    for (const auto& line : lines) {
        auto& runs = advances.emplace_back();
        float width = pad.x;
        for (const TextRun& run : line) {
            const TextStyle& face = run.Bold ? bold : style;
            runs.push_back(device.MeasureText(run.Text, face, ppu, 0).x - (run.Bold ? boldPad : pad.x));
            width += runs.back();
        }
        widths.push_back(width);
    }
    const glm::vec2 size{*std::max_element(widths.begin(), widths.end()),
                         pad.y + skip * static_cast<float>(lines.size() - 1)};
    if (!pieces) return size;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float free = size.x - widths[i];
        float x = style.Align == TextAlign::Left ? 0 : style.Align == TextAlign::Center ? free / 2 : free;
        for (std::size_t k = 0; k < lines[i].size(); ++k) {
            const TextRun& run = lines[i][k];
            if (TextureRef raster = device.Text(run.Text, run.Bold ? bold : style, ppu, 0, when))
                pieces->push_back({std::move(raster), {std::round(x), skip * static_cast<float>(i)}});
            else if (device.Pending() && pending)
                *pending = true;
            x += advances[i][k];
        }
    }
    return size;
}

float Label::OffsetAt(std::size_t bytes) const {
    const Object& object = GetObject();
    const bool drawn = _raster && _drawn.Text == _text && _drawn.Scale > 0;
    const TextStyle& style = drawn ? _drawn.Style : Style;
    const float ppu = drawn ? _drawn.Scale : Engine::Current().PixelsPerUnit();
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
    const float pixels = Painter::PixelScale(object).y;
    if (pixels <= 0) return;
    // A scale on the move keeps the raster's own: the raster is drawn stretched until it rests.
    const bool moving = _shown.Moving({pixels, pixels});
    const float ppu = Rasterised() && moving ? _drawn.Scale : pixels;
    const Shape wanted{_text, Style, ppu, Wrap && !RichText ? object.Size.x * ppu : 0, RichText, object.Size};
    // Painted in this frame already (out of sight, to prepare it) or in the one before.
    const std::int64_t frame = Time().FrameCount();
    const bool shown = frame <= _painted + 1;
    _painted = frame;
    Graphics& device = painter.Device();
    // Painted out of sight, a count-up moves on before its first text is in: it takes what came in,
    // and from then on keeps it until the next is in.
    if (!Rasterised() && shown && _waiting && *_waiting != wanted &&
        Rasterise(device, *_waiting, Making::Soon))
        _waiting.reset();
    if (Rasterised() && _drawn == wanted) {
        _waiting.reset();
    } else if (Rasterised() && (shown || _drawn.SameText(wanted))) {
        // The raster drawn stays until the new one is in: shown again at another scale (a banner
        // that grows in), its text is still the one to show.
        if (_waiting && *_waiting != wanted) Rasterise(device, *_waiting, Making::Soon);
        _waiting.reset();
        if (!Rasterise(device, wanted, Making::Soon)) _waiting = wanted;
    } else {
        // First shown, or shown again: now (which the preparation's device asks for soon), or, for
        // one that may come late, soon and nothing rather than a text it showed before.
        _waiting.reset();
        if (ComesLate) {
            _raster.reset();
            _pieces.clear();
        }
        if (!Rasterise(device, wanted, ComesLate ? Making::Soon : Making::Now)) _waiting = wanted;
    }
    if (!Rasterised()) return;
    const float scale = _drawn.Scale;
    const glm::vec2 size = (_raster ? glm::vec2(_raster->Size) : _piecesSize) / scale;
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
    if (_raster) return painter.Draw(object, *_raster, from, from + size, {1, 1, 1, 1});
    for (const Piece& piece : _pieces) {
        const glm::vec2 at = from + piece.At / scale;
        painter.Draw(object, *piece.Raster, at, at + glm::vec2(piece.Raster->Size) / scale, {1, 1, 1, 1});
    }
}

bool Label::Rasterise(Graphics& device, const Shape& shape, Making when) {
    TextStyle style = shape.Style;
    if (ShrinkToFit) {
        const glm::vec2 measured =
            MeasureIn(device, shape.Text, shape.Rich, style, shape.Scale, shape.Wrap) / shape.Scale;
        float fit = 1;
        if (measured.x > shape.Box.x) fit = std::min(fit, shape.Box.x / measured.x);
        if (shape.Box.y > 0 && measured.y > shape.Box.y) fit = std::min(fit, shape.Box.y / measured.y);
        // Small steps, so that a count-up does not re-rasterise at a new size every frame.
        if (fit < 1) style.Size = std::max(6.0f, std::floor(style.Size * fit * 4) / 4);
        style.OutlineWidth *= style.Size / shape.Style.Size;
    }
    TextureRef raster;
    std::vector<Piece> pieces;
    glm::vec2 piecesSize{0, 0};
    bool pending = false;
    if (shape.Rich) {
        piecesSize = LayOutRuns(device, shape.Text, style, shape.Scale, &pieces, when, &pending);
    } else {
        raster = device.Text(shape.Text, style, shape.Scale, shape.Wrap, when);
        pending = !raster && device.Pending();
    }
    if (pending) return false;
    _raster = std::move(raster);
    _pieces = std::move(pieces);
    _piecesSize = piecesSize;
    _drawn = shape;
    return true;
}

}  // namespace Quimbel
