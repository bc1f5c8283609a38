#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/draw/lru_cache.h"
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

    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    // Bounded, since every window size brings its own pixel sizes.
    LruCache<std::unique_ptr<TTF_Font, FontCloser>> _fonts{64};
    std::set<FontFace> _missing;
};

}  // namespace Quimbel::Sdl
