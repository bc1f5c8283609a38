#include "platform/engine/draw/label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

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
    return MeasureIn(graphics, Style, ppu, 0) / ppu;
}

glm::vec2 Label::MeasureIn(Graphics& device, const TextStyle& style, float ppu, float wrap) const {
    return RichText ? LayOutRuns(device, style, ppu, nullptr) : device.MeasureText(_text, style, ppu, wrap);
}

glm::vec2 Label::LayOutRuns(Graphics& device, const TextStyle& style, float ppu,
                            std::vector<Piece>* pieces) const {
    TextStyle bold = style;
    bold.Face = BoldFace(style.Face);
    // Each run is drawn with its outline and shadow round it, which is all that an empty text measures.
    const glm::vec2 pad = device.MeasureText("", style, ppu, 0);
    const float boldPad = device.MeasureText("", bold, ppu, 0).x;
    const float skip = device.MeasureText("\n", style, ppu, 0).y - pad.y;
    const auto lines = BoldRuns(_text);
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
            if (TextureRef raster = device.Text(run.Text, run.Bold ? bold : style, ppu, 0))
                pieces->push_back({std::move(raster), {std::round(x), skip * static_cast<float>(i)}});
            x += advances[i][k];
        }
    }
    return size;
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
    const float ppu = Rasterised() && moving ? _rasterScale : shown;
    const float wrap = Wrap && !RichText ? object.Size.x * ppu : 0;
    const bool same = Rasterised() && _rasterText == _text && _rasterStyle == Style && _rasterScale == ppu &&
                      _rasterWrap == wrap && _rasterBox == object.Size && _rasterRich == RichText;
    if (!same) Rasterise(painter.Device(), ppu, wrap);
    if (!Rasterised()) return;
    const glm::vec2 size = (_raster ? glm::vec2(_raster->Size) : _piecesSize) / ppu;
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
        const glm::vec2 at = from + piece.At / ppu;
        painter.Draw(object, *piece.Raster, at, at + glm::vec2(piece.Raster->Size) / ppu, {1, 1, 1, 1});
    }
}

void Label::Rasterise(Graphics& device, float ppu, float wrap) {
    const Object& object = GetObject();
    TextStyle style = Style;
    if (ShrinkToFit) {
        const glm::vec2 measured = MeasureIn(device, style, ppu, wrap) / ppu;
        float fit = 1;
        if (measured.x > object.Size.x) fit = std::min(fit, object.Size.x / measured.x);
        if (object.Size.y > 0 && measured.y > object.Size.y) fit = std::min(fit, object.Size.y / measured.y);
        // Small steps, so that a count-up does not re-rasterise at a new size every frame.
        if (fit < 1) style.Size = std::max(6.0f, std::floor(style.Size * fit * 4) / 4);
        style.OutlineWidth *= style.Size / Style.Size;
    }
    _raster = nullptr;
    _pieces.clear();
    if (RichText) {
        _piecesSize = LayOutRuns(device, style, ppu, &_pieces);
    } else {
        _raster = device.Text(_text, style, ppu, wrap);
    }
    _rasterText = _text;
    _rasterRich = RichText;
    _rasterStyle = Style;
    _rasterScale = ppu;
    _rasterWrap = wrap;
    _rasterBox = object.Size;
}

}  // namespace Quimbel
