// Pictures and texts: rasterised once at the size they are shown, and kept while recently used.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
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

// A number attribute of the drawing's outermost element, in pixels; none when it has another unit.
std::optional<float> RootAttribute(std::string_view document, std::string_view name) {
    const std::size_t root = document.find("<svg");
    const std::size_t end = document.find('>', root);
    if (root == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(root, end - root);
    const std::string wanted = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(wanted);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view value = tag.substr(at + wanted.size());
    float number = 0;
    const auto [next, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || number <= 0) return std::nullopt;
    const std::string_view unit(next, value.data() + value.size() - next);
    if (!unit.starts_with('"') && !unit.starts_with("px\"")) return std::nullopt;
    return number;
}

// Which size to ask the rasteriser for first, by the drawing's own size: the one its fitting would
// come to in the end, so that it rasterises once.
glm::ivec2 FirstAsk(std::string_view document, glm::ivec2 pixels) {
    const std::optional<float> width = RootAttribute(document, "width"),
                               height = RootAttribute(document, "height");
    if (!width || !height) return pixels;
    // As the rasteriser works it out.
    const float scale =
        std::min(static_cast<float>(pixels.x) / *width, static_cast<float>(pixels.y) / *height);
    if (static_cast<int>(std::ceil(*height * scale)) < pixels.y) return {pixels.x * 64, pixels.y};
    if (static_cast<int>(std::ceil(*width * scale)) < pixels.x) return {pixels.x, pixels.y * 64};
    return pixels;
}

// The size to rasterise a drawing at: a soft one (a glow, a blurred shape) names in its root's
// "data-detail" the share of the size shown that it needs, for its blur hides the loss. A small one
// costs little either way and keeps its pixels, up to `SoftFloor` along each side.
constexpr int SoftFloor = 64;
glm::ivec2 Detailed(std::string_view document, glm::ivec2 pixels) {
    const std::optional<float> detail = RootAttribute(document, "data-detail");
    if (!detail || *detail >= 1) return pixels;
    const glm::ivec2 shrunk(glm::round(glm::vec2(pixels) * std::max(*detail, 0.05f)));
    return glm::max(shrunk, glm::min(pixels, glm::ivec2(SoftFloor)));
}

// The rasteriser keeps the drawing's shape and fits it inside the size asked. For another shape it
// rasterises to cover the size along the other side and then squeezes, which keeps the edges sharp.
// A soft drawing is rasterised smaller and stretched.
Sdl::Surface RasteriseSvg(std::string_view document, glm::ivec2 pixels) {
    const glm::ivec2 made = Detailed(document, pixels);
    Sdl::Surface surface = Rasterise(document, FirstAsk(document, made));
    if (surface && surface->h < made.y) surface = Rasterise(document, {made.x * 64, made.y});
    if (surface && surface->w < made.x) surface = Rasterise(document, {made.x, made.y * 64});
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
