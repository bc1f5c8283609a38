// Pictures and texts: rasterised once at the size they are shown, and kept while recently used.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/desktop/content_folder.h"
#include "platform/desktop/draw/lru_cache.h"
#include "platform/desktop/draw/maker.h"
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

// The makings themselves, which may run on any thread: each works on its own copies.

Sdl::Made MakePicture(const std::filesystem::path& folder, const std::string& name, glm::ivec2 pixels) {
    const std::filesystem::path svg = folder / (name + ".svg"), png = folder / (name + ".png");
    Sdl::Made made;
    if (Exists(svg)) {
        made.Pixels = RasteriseSvg(Contents(svg), pixels);
    } else if (Exists(png)) {
        made.Pixels = Sdl::Scaled(Sdl::Surface(IMG_Load(png.c_str())), pixels);
    } else {
        made.Error = "There is no picture " + name + " in " + folder.string();
        return made;
    }
    if (!made.Pixels) made.Error = "Cannot read the picture " + name + ": " + IMG_GetError();
    return made;
}

Sdl::Made MakeSvg(std::string_view document, glm::ivec2 pixels) {
    Sdl::Made made{RasteriseSvg(document, pixels), ""};
    if (!made.Pixels) made.Error = std::string("Cannot rasterise a drawing: ") + IMG_GetError();
    return made;
}

// A drawing is rasterised at the size asked; a raster picture is decoded and scaled to it.
Sdl::Made MakeDownload(std::span<const std::uint8_t> bytes, glm::ivec2 pixels) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string_view head = text.substr(0, 256);
    if (head.find("<svg") != std::string_view::npos || head.starts_with("<?xml"))
        return {RasteriseSvg(text, pixels), ""};
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return {Sdl::Scaled(Sdl::Surface(IMG_Load_RW(source, 1)), pixels), ""};
}

// Names downloaded bytes by their length and hash.
std::string DownloadKey(std::span<const std::uint8_t> bytes, const std::string& size) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return fmt::format("download|{}|{:x}|{}", bytes.size(), std::hash<std::string_view>()(view), size);
}

}  // namespace

// Found in `cache` under `key`, else made by the work that `work()` gives: here and now, or begun on
// the maker and none until it is in. `failed` is told why one could not be made. Without a cache
// the texture is not kept.
template <class Work>
TextureRef SdlGraphics::Ask(Cache* cache, std::string key, Making when, Work work,
                            const std::function<void(const std::string&)>& failed) {
    _pending = false;
    if (cache)
        if (const TextureRef* found = cache->Find(key)) return *found;
    std::optional<Sdl::Made> made;
    if (_maker && (when == Making::Now || !OverUploadBudget()))
        made = _maker->Take(key, when == Making::Now, *_text);
    if (!made && _maker && when == Making::Soon) {
        _maker->Begin(key, Sdl::Judged(work(), true));
        _pending = true;
        return nullptr;
    }
    if (!made) made = Sdl::Judged(work(), !_maker)(*_text);
    const auto uploading = std::chrono::steady_clock::now();
    const std::string error = made->Error;
    TextureRef texture = Upload(std::move(*made));
    if (_uploading == std::chrono::steady_clock::duration{}) _uploadingSince = uploading;
    _uploading += std::chrono::steady_clock::now() - uploading;
    if (!texture && !error.empty()) failed(error);
    if (cache) cache->Put(std::move(key), texture);
    return texture;
}

bool SdlGraphics::OverUploadBudget() {
    if (_uploading <= UploadBudget) return false;
    if (std::chrono::steady_clock::now() - _uploadingSince < std::chrono::milliseconds(16)) return true;
    _uploading = {};
    return false;
}

TextureRef SdlGraphics::Picture(std::string_view name, glm::ivec2 pixels, Making when) {
    _pending = false;
    if (pixels.x <= 0 || pixels.y <= 0) return nullptr;
    const std::string own(name);
    return Ask(
        _pictures.get(), own + "|" + SizeKey(pixels), when,
        [&] {
            return [folder = ContentFolder() / "pictures", own, pixels](Sdl::TextRaster&) {
                return MakePicture(folder, own, pixels);
            };
        },
        [&](const std::string& error) {
            if (_missing.insert(own).second) Log::Error(error);
        });
}

TextureRef SdlGraphics::Svg(std::string_view document, glm::ivec2 pixels, Making when) {
    _pending = false;
    if (pixels.x <= 0 || pixels.y <= 0 || document.empty()) return nullptr;
    return Ask(
        _documents.get(), SizeKey(pixels) + "|" + std::string(document), when,
        [&] {
            return [own = std::string(document), pixels](Sdl::TextRaster&) { return MakeSvg(own, pixels); };
        },
        [](const std::string& error) { Log::Error(error); });
}

// Not kept, for what asked for it keeps it; the key names the bytes by their hash.
TextureRef SdlGraphics::Decode(std::span<const std::uint8_t> bytes, Making when) {
    _pending = false;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    return Ask(
        nullptr, DownloadKey(bytes, "own"), when,
        [&] {
            return [own = std::vector<std::uint8_t>(bytes.begin(), bytes.end())](Sdl::TextRaster&) {
                SDL_RWops* source = SDL_RWFromConstMem(own.data(), static_cast<int>(own.size()));
                return Sdl::Made{Sdl::Converted(Sdl::Surface(IMG_Load_RW(source, 1))), ""};
            };
        },
        [](const std::string&) {});
}

// Kept for a while, for a screen shown again shows its downloads again.
TextureRef SdlGraphics::Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) {
    _pending = false;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX) || pixels.x <= 0 || pixels.y <= 0)
        return nullptr;
    return Ask(
        _downloads.get(), DownloadKey(bytes, SizeKey(pixels)), when,
        [&] {
            return [own = std::vector<std::uint8_t>(bytes.begin(), bytes.end()), pixels](Sdl::TextRaster&) {
                return MakeDownload(own, pixels);
            };
        },
        [](const std::string&) {});
}

TextureRef SdlGraphics::Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                             float wrapPixels, Making when) {
    return Ask(
        _texts.get(), StyleKey(style, pixelsPerUnit, wrapPixels) + "|" + std::string(utf8), when,
        [&] {
            return [own = std::string(utf8), style, pixelsPerUnit, wrapPixels](Sdl::TextRaster& raster) {
                return Sdl::Made{raster.Render(own, style, pixelsPerUnit, wrapPixels), ""};
            };
        },
        [](const std::string& error) { Log::Error(error); });
}

glm::vec2 SdlGraphics::MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                   float wrapPixels) {
    std::string key = StyleKey(style, pixelsPerUnit, wrapPixels) + "|" + std::string(utf8);
    if (const glm::vec2* found = _measures->Find(key)) return *found;
    const glm::vec2 size = _text->Measure(utf8, style, pixelsPerUnit, wrapPixels);
    _measures->Put(std::move(key), size);
    return size;
}

bool SdlGraphics::Pending() const {
    return _pending;
}

std::size_t SdlGraphics::Underway() const {
    return _maker ? _maker->Underway() : 0;
}

}  // namespace Quimbel
