// Pictures and texts: rasterised once at the size they are shown, and kept while recently used.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/desktop/content_folder.h"
#include "platform/desktop/draw/lru_cache.h"
#include "platform/desktop/draw/sdl_graphics.h"
#include "platform/desktop/draw/surfaces.h"
#include "platform/desktop/draw/text_raster.h"
#include "platform/engine/base/log.h"

namespace Quimbel {
namespace {

std::string SizeKey(glm::ivec2 pixels) {
    return fmt::format("{}x{}", pixels.x, pixels.y);
}

std::string StyleKey(const TextStyle& s, float pixelsPerUnit, float wrapPixels) {
    const auto color = [](Color c) { return fmt::format("{},{},{},{}", c.R, c.G, c.B, c.A); };
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{},{}|{}|{}|{}", static_cast<int>(s.Face), s.Size, color(s.Fill),
                       s.FillBottom ? color(*s.FillBottom) : "-", color(s.Outline), s.OutlineWidth,
                       color(s.Shadow), s.ShadowOffset.x, s.ShadowOffset.y, static_cast<int>(s.Align),
                       pixelsPerUnit, wrapPixels);
}

Sdl::Surface Rasterise(std::string_view document, glm::ivec2 pixels) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source) return nullptr;
    Sdl::Surface surface(IMG_LoadSizedSVG_RW(source, pixels.x, pixels.y));
    SDL_RWclose(source);
    return surface;
}

// The rasteriser keeps the drawing's shape and fits it inside the size asked. For another shape it
// rasterises to cover the size along the other side and then squeezes, which keeps the edges sharp.
Sdl::Surface RasteriseSvg(std::string_view document, glm::ivec2 pixels) {
    Sdl::Surface surface = Rasterise(document, pixels);
    if (surface && surface->h < pixels.y) surface = Rasterise(document, {pixels.x * 64, pixels.y});
    if (surface && surface->w < pixels.x) surface = Rasterise(document, {pixels.x, pixels.y * 64});
    return Sdl::Scaled(std::move(surface), pixels);
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

TextureRef SdlGraphics::Picture(std::string_view name, glm::ivec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return nullptr;
    const std::string key = std::string(name) + "|" + SizeKey(pixels);
    if (const TextureRef* found = _pictures->Find(key)) return *found;
    TextureRef texture = LoadPicture(std::string(name), pixels);
    _pictures->Put(key, texture);
    return texture;
}

TextureRef SdlGraphics::LoadPicture(const std::string& name, glm::ivec2 pixels) {
    const std::filesystem::path folder = ContentFolder() / "pictures";
    const std::filesystem::path svg = folder / (name + ".svg"), png = folder / (name + ".png");
    Sdl::Surface surface;
    if (Exists(svg)) {
        surface = RasteriseSvg(Contents(svg), pixels);
    } else if (Exists(png)) {
        surface = Sdl::Scaled(Sdl::Surface(IMG_Load(png.c_str())), pixels);
    } else if (_missing.insert(name).second) {
        Log::Error("There is no picture " + name + " in " + folder.string());
        return nullptr;
    }
    if (!surface && _missing.insert(name).second)
        Log::Error("Cannot read the picture " + name + ": " + IMG_GetError());
    return Upload(surface.release());
}

TextureRef SdlGraphics::Svg(std::string_view document, glm::ivec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0 || document.empty()) return nullptr;
    std::string key = SizeKey(pixels) + "|" + std::string(document);
    if (const TextureRef* found = _documents->Find(key)) return *found;
    TextureRef texture = Upload(RasteriseSvg(document, pixels).release());
    if (!texture) Log::Error("Cannot rasterise a drawing: " + std::string(IMG_GetError()));
    _documents->Put(std::move(key), texture);
    return texture;
}

TextureRef SdlGraphics::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Upload(Sdl::Converted(Sdl::Surface(IMG_Load_RW(source, 1))).release());
}

// A drawing is rasterised at the size asked; a raster picture is decoded and scaled to it.
TextureRef SdlGraphics::Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX) || pixels.x <= 0 || pixels.y <= 0)
        return nullptr;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string_view head = text.substr(0, 256);
    if (head.find("<svg") != std::string_view::npos || head.starts_with("<?xml"))
        return Upload(RasteriseSvg(text, pixels).release());
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Upload(Sdl::Scaled(Sdl::Surface(IMG_Load_RW(source, 1)), pixels).release());
}

TextureRef SdlGraphics::Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                             float wrapPixels) {
    std::string key = StyleKey(style, pixelsPerUnit, wrapPixels) + "|" + std::string(utf8);
    if (const TextureRef* found = _texts->Find(key)) return *found;
    TextureRef texture = Upload(_text->Render(utf8, style, pixelsPerUnit, wrapPixels).release());
    _texts->Put(std::move(key), texture);
    return texture;
}

glm::vec2 SdlGraphics::MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                   float wrapPixels) {
    return _text->Measure(utf8, style, pixelsPerUnit, wrapPixels);
}

}  // namespace Quimbel
