#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/desktop/draw/surfaces.h"
#include "platform/engine/draw/graphics.h"

namespace Quimbel::Sdl {

// Lays out and rasterises runs of text with SDL_ttf, each face opened once per pixel size.
class TextRaster {
public:
    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    glm::ivec2 Measure(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels);
    // None for an empty text or when the face cannot be opened.
    Surface Render(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels);

private:
    struct Layout;
    bool Prepare(Layout& layout, std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                 float wrapPixels);
    std::vector<std::string> Lines(TTF_Font* font, std::string_view utf8, int wrap);
    int Width(TTF_Font* font, const std::string& line);
    Surface RenderBody(const Layout& layout, const TextStyle& style);
    TTF_Font* Font(FontFace face, int pixels, int outline);

    std::map<std::tuple<FontFace, int, int>, TTF_Font*> _fonts;
    std::set<FontFace> _missing;
};

}  // namespace Quimbel::Sdl
