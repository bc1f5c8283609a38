#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/draw/lru_cache.h"
#include "platform/desktop/draw/surfaces.h"
#include "platform/engine/base/log.h"
#include "platform/engine/draw/graphics.h"

namespace Quimbel::Sdl {

// Lays out and rasterises runs of text with SDL_ttf, each face opened once per pixel size. A raster is
// used by one thread at a time; rasters on other threads may work alongside, as each opens its own
// faces (the opening and closing of faces, which the library shares, takes turns).
class TextRaster {
public:
    // Keeps at most `faces` faces open.
    explicit TextRaster(std::size_t faces = 64);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // Told of what goes wrong; the log by default, which is the main thread's.
    std::function<void(std::string_view)> OnError = Log::Error;

    glm::ivec2 Measure(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels);
    // None for an empty text or when the face cannot be opened.
    Surface Render(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels);

private:
    struct Layout;
    // Lays the text out; the outlined face, which only drawing needs, is opened for `drawing` alone.
    bool Prepare(Layout& layout, std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                 float wrapPixels, bool drawing);
    std::vector<std::string> Lines(TTF_Font* font, std::string_view utf8, int wrap);
    int Width(TTF_Font* font, const std::string& line);
    Surface RenderBody(const Layout& layout, const TextStyle& style);
    SDL_Surface* Symbols(TTF_Font* font, const std::string& line);
    TTF_Font* Font(FontFace face, int pixels, int outline);

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    // Bounded, since every window size brings its own pixel sizes, and each face open keeps tables
    // of its font in memory.
    std::filesystem::path _folder;  // the faces' folder, found where the raster is made
    LruCache<std::unique_ptr<TTF_Font, FontCloser>> _fonts;
    LruCache<Surface> _symbols{32};  // lines of colour symbols as drawn, before scaling
    std::set<FontFace> _missing;
};

}  // namespace Quimbel::Sdl
