#include "platform/desktop/draw/text_raster.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

#include "platform/desktop/content_folder.h"
#include "platform/engine/base/log.h"

namespace Quimbel::Sdl {
namespace {

// The colour emoji font has bitmaps of one size only: it is opened at that size and scaled after.
constexpr int EmojiSize = 109;

// The faces come with the game's content; the build puts them there from the system's fonts.
std::string FontFile(const std::filesystem::path& folder, FontFace face) {
    const auto file = [&](const char* name) { return (folder / name).string(); };
    switch (face) {
        case FontFace::Regular: return file("Lato-Regular.ttf");
        case FontFace::Bold: return file("Lato-Bold.ttf");
        case FontFace::Black: return file("Lato-Black.ttf");
        case FontFace::Display: return file("lobster.otf");
        case FontFace::Emoji: return file("NotoColorEmoji.ttf");
    }
    return "";
}

// The text library keeps one font engine for all its faces: opening and closing them, and starting
// and stopping the library, take turns.
std::mutex& Faces() {
    static std::mutex faces;
    return faces;
}

int Pixels(float units, float pixelsPerUnit) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

}  // namespace

// Everything about a text's shape, in the pixels of the face as opened (the emoji face is then
// scaled by `Scale`).
struct TextRaster::Layout {
    TTF_Font* Fill = nullptr;
    TTF_Font* Outline = nullptr;
    std::vector<std::string> Lines;
    std::vector<int> Widths;
    int LineSkip = 0, Border = 0, Width = 0;
    glm::ivec2 Shadow{0, 0};
    float Scale = 1;

    glm::ivec2 Body() const {
        return {Width + 2 * Border, static_cast<int>(Lines.size()) * LineSkip + 2 * Border};
    }
    glm::ivec2 Native() const { return Body() + glm::abs(Shadow); }
    glm::ivec2 Final() const {
        const glm::ivec2 native = Native();
        if (Scale == 1) return native;
        return {std::max(1, static_cast<int>(std::lround(native.x * Scale))),
                std::max(1, static_cast<int>(std::lround(native.y * Scale)))};
    }
};

TextRaster::TextRaster(std::size_t faces) : _folder(ContentFolder() / "fonts"), _fonts(faces) {
    const std::lock_guard lock(Faces());
    if (TTF_Init() != 0) OnError(std::string("Text is unavailable: ") + TTF_GetError());
}

TextRaster::~TextRaster() {
    _fonts.Clear();
    const std::lock_guard lock(Faces());
    TTF_Quit();
}

void TextRaster::FontCloser::operator()(TTF_Font* font) const {
    const std::lock_guard lock(Faces());
    TTF_CloseFont(font);
}

TTF_Font* TextRaster::Font(FontFace face, int pixels, int outline) {
    std::string key = fmt::format("{}|{}|{}", static_cast<int>(face), pixels, outline);
    if (const auto* found = _fonts.Find(key)) return found->get();
    if (_missing.contains(face)) return nullptr;
    const std::string file = FontFile(_folder, face);
    std::unique_lock lock(Faces());
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (font) {
        TTF_SetFontOutline(font, outline);
        // Light hinting keeps the letters' own shapes and is several times quicker than running the
        // faces' own hinting programs for each glyph: a count-up's new digits are measured every frame.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    lock.unlock();
    if (!font) {
        OnError("Cannot open the font " + file + ": " + TTF_GetError());
        _missing.insert(face);
        return nullptr;
    }
    _fonts.Put(std::move(key), std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

int TextRaster::Width(TTF_Font* font, const std::string& line) {
    int width = 0, height = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, &height);
    return width;
}

// Breaks at "\n" (a "\r" on either side of it is dropped) and, with `wrap` > 0, between words to fit it.
// A word wider than `wrap` has a line of its own.
std::vector<std::string> TextRaster::Lines(TTF_Font* font, std::string_view utf8, int wrap) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        std::string paragraph(utf8.substr(start, end - start));
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (!paragraph.empty() && paragraph.front() == '\r' && start > 0) paragraph.erase(0, 1);
        start = end + 1;
        if (wrap <= 0 || Width(font, paragraph) <= wrap) {
            lines.push_back(std::move(paragraph));
            continue;
        }
        std::string line;
        for (std::size_t at = 0; at < paragraph.size();) {
            const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string word = paragraph.substr(at, space - at);
            std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && Width(font, longer) > wrap) {
                lines.push_back(std::move(line));
                longer = word;
            }
            line = std::move(longer);
            at = space + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool TextRaster::Prepare(Layout& layout, std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                         float wrapPixels, bool drawing) {
    const int pixels = std::max(1, Pixels(style.Size, pixelsPerUnit));
    const bool emoji = style.Face == FontFace::Emoji;
    layout.Scale = emoji ? static_cast<float>(pixels) / EmojiSize : 1;
    const float native = pixelsPerUnit / layout.Scale;
    layout.Fill = Font(style.Face, emoji ? EmojiSize : pixels, 0);
    if (!layout.Fill) return false;
    if (!emoji && style.OutlineWidth > 0) {
        layout.Border = std::max(1, Pixels(style.OutlineWidth, pixelsPerUnit));
        if (drawing) {
            layout.Outline = Font(style.Face, pixels, layout.Border);
            if (!layout.Outline) layout.Border = 0;
        }
    }
    if (style.Shadow.A > 0)
        layout.Shadow = {Pixels(style.ShadowOffset.x, native), Pixels(style.ShadowOffset.y, native)};
    const int wrap =
        wrapPixels > 0 ? std::max(1, static_cast<int>(wrapPixels / layout.Scale) - 2 * layout.Border) : 0;
    layout.Lines = Lines(layout.Fill, utf8, wrap);
    layout.LineSkip = TTF_FontLineSkip(layout.Fill);
    for (const std::string& line : layout.Lines) layout.Widths.push_back(Width(layout.Fill, line));
    layout.Width = *std::max_element(layout.Widths.begin(), layout.Widths.end());
    return true;
}

glm::ivec2 TextRaster::Measure(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                               float wrapPixels) {
    Layout layout;
    if (!Prepare(layout, utf8, style, pixelsPerUnit, wrapPixels, false)) return {0, 0};
    return layout.Final();
}

// The colour symbols are drawn from one size of bitmaps, whatever size they are shown at, and each
// takes long to decode: a line of them is kept as drawn, to be scaled to each size it is shown at.
SDL_Surface* TextRaster::Symbols(TTF_Font* font, const std::string& line) {
    if (const Surface* found = _symbols.Find(line)) return found->get();
    Surface drawn =
        Converted(Surface(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})));
    SDL_Surface* kept = drawn.get();
    if (drawn) _symbols.Put(line, std::move(drawn));
    return kept;
}

Surface TextRaster::RenderBody(const Layout& layout, const TextStyle& style) {
    Surface body = NewSurface(layout.Body());
    if (!body) return nullptr;
    // The gradient spans the capitals, from their top to the baseline.
    int minX = 0, maxX = 0, minY = 0, capital = 0, advance = 0;
    TTF_GlyphMetrics32(layout.Fill, 'H', &minX, &maxX, &minY, &capital, &advance);
    const int baseline = TTF_FontAscent(layout.Fill);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        if (layout.Lines[i].empty()) continue;
        const int free = layout.Width - layout.Widths[i];
        const int x = style.Align == TextAlign::Left ? 0 : style.Align == TextAlign::Center ? free / 2 : free;
        const int y = static_cast<int>(i) * layout.LineSkip;
        if (layout.Outline) {
            Surface outline(TTF_RenderUTF8_Blended(layout.Outline, layout.Lines[i].c_str(), white));
            if (outline = Converted(std::move(outline)); outline) {
                Silhouette(*outline, style.Outline);
                BlendOnto(*body, *outline, {x, y});
            }
        }
        const glm::ivec2 at{x + layout.Border, y + layout.Border};
        if (style.Face == FontFace::Emoji) {
            if (SDL_Surface* symbols = Symbols(layout.Fill, layout.Lines[i])) BlendOnto(*body, *symbols, at);
            continue;
        }
        Surface fill =
            Converted(Surface(TTF_RenderUTF8_Blended(layout.Fill, layout.Lines[i].c_str(), white)));
        if (!fill) continue;
        MultiplyGradient(*fill, style.Fill, style.FillBottom.value_or(style.Fill), baseline - capital,
                         baseline);
        BlendOnto(*body, *fill, at);
    }
    return body;
}

Surface TextRaster::Render(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                           float wrapPixels) {
    Layout layout;
    if (!Prepare(layout, utf8, style, pixelsPerUnit, wrapPixels, true) || layout.Width <= 0) return nullptr;
    Surface body = RenderBody(layout, style);
    Surface canvas = NewSurface(layout.Native());
    if (!body || !canvas) return nullptr;
    if (layout.Shadow != glm::ivec2(0, 0)) {
        Surface shadow(SDL_DuplicateSurface(body.get()));
        Silhouette(*shadow, style.Shadow);
        BlendOnto(*canvas, *shadow, glm::max(layout.Shadow, 0));
    }
    BlendOnto(*canvas, *body, glm::max(-layout.Shadow, 0));
    return layout.Scale == 1 ? std::move(canvas) : Scaled(std::move(canvas), layout.Final());
}

}  // namespace Quimbel::Sdl
