#include "platform/desktop/draw/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/desktop/draw/lru_cache.h"
#include "platform/desktop/draw/maker.h"
#include "platform/desktop/draw/resample.h"
#include "platform/desktop/draw/sdl_texture.h"
#include "platform/desktop/draw/surfaces.h"
#include "platform/desktop/draw/text_raster.h"
#include "platform/engine/base/log.h"

namespace Quimbel {
namespace {

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::uint32_t Argb(Color color) {
    return std::uint32_t{Byte(color.A)} << 24 | std::uint32_t{Byte(color.R)} << 16 |
           std::uint32_t{Byte(color.G)} << 8 | Byte(color.B);
}

// A texture's pixels, or a part of them, to read or write; unlocked as it goes.
class Locked {
public:
    Locked(SDL_Texture* texture, const SDL_Rect* part) : _texture(texture) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, part, &pixels, &pitch) != 0) return;
        int width = 0, height = 0;
        if (!part) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        _pixels = {static_cast<std::uint32_t*>(pixels), part ? part->w : width, part ? part->h : height,
                   pitch / 4};
    }
    ~Locked() {
        if (_pixels.Data) SDL_UnlockTexture(_texture);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    explicit operator bool() const { return _pixels.Data != nullptr; }
    const Sdl::Pixels& Pixels() const { return _pixels; }

private:
    SDL_Texture* _texture;
    Sdl::Pixels _pixels;
};

std::shared_ptr<SDL_Renderer> Shared(SDL_Renderer* renderer) {
    if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    return {renderer, SDL_DestroyRenderer};
}

SDL_Renderer* WindowRenderer(SDL_Window& window) {
    if (SDL_Renderer* gpu =
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return gpu;
    Log::Info(std::string("Drawing in software: ") + SDL_GetError());
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

// Blends the part of `scratch` at its top left onto `box`, at `alpha`, copying at full strength
// where nothing shows through.
void BlendScratch(SDL_Renderer* renderer, SDL_Texture* scratch, const Sdl::Box& box, Uint8 alpha,
                  bool solid) {
    SDL_SetTextureAlphaMod(scratch, alpha);
    SDL_SetTextureBlendMode(scratch, solid && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const glm::ivec2 size = box.Size();
    const SDL_Rect part{0, 0, size.x, size.y}, onto{box.From.x, box.From.y, size.x, size.y};
    SDL_RenderCopy(renderer, scratch, &part, &onto);
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window& window) : _renderer(Shared(WindowRenderer(window))) {
#ifdef __GLIBC__
    // The pixels that the device's thread makes are freed on the main thread once uploaded. Buffers of this
    // size and up are mapped on their own and given back as they are freed, rather than kept in the
    // heap of the thread that made them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0)
        Log::Info(std::string("Drawing with the renderer ") + info.name);
    Prepare(true);
}

SdlGraphics::SdlGraphics(glm::ivec2 size, bool withMaker) {
    _target =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.x), std::max(1, size.y), 32, Sdl::PixelFormat);
    if (!_target) throw std::runtime_error(std::string("Cannot make a drawing surface: ") + SDL_GetError());
    try {
        _renderer = Shared(SDL_CreateSoftwareRenderer(_target));
    } catch (...) {
        SDL_FreeSurface(_target);
        throw;
    }
    Prepare(withMaker);
}

void SdlGraphics::Prepare(bool withMaker) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    _text = std::make_unique<Sdl::TextRaster>();
    // One thread: each keeps faces and a heap of its own, and a second would cost more memory than
    // the time it saves.
    if (withMaker) _maker = std::make_unique<Sdl::Maker>(1);
    // Bounded by their pixels as well: a drawing the size of the screen weighs as much as a thousand
    // small texts, and one made for each win line would otherwise pile up.
    const auto bytes = [](const TextureRef& texture) {
        return texture
                   ? static_cast<std::size_t>(texture->Size.x) * static_cast<std::size_t>(texture->Size.y) * 4
                   : std::size_t{0};
    };
    constexpr std::size_t Mb = std::size_t{1024} * 1024;
    _pictures = std::make_unique<Cache>(512, 32 * Mb, bytes);
    _documents = std::make_unique<Cache>(300, 40 * Mb, bytes);
    _texts = std::make_unique<Cache>(512, 16 * Mb, bytes);
    _downloads = std::make_unique<Cache>(24, 16 * Mb, bytes);
    _measures = std::make_unique<Sdl::LruCache<glm::vec2>>(2048);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

SdlGraphics::~SdlGraphics() {
    // The threads stop first. Textures go before their renderer, and the renderer before the surface
    // it draws into.
    _maker.reset();
    _pictures.reset();
    _documents.reset();
    _texts.reset();
    _downloads.reset();
    for (auto& scratch : _scratch) scratch.Texture.reset();
    _renderer.reset();
    if (_target) SDL_FreeSurface(_target);
}

glm::ivec2 SdlGraphics::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {width, height};
}

TextureRef SdlGraphics::Upload(Sdl::Made made) {
    SDL_Surface* surface = made.Pixels.get();
    if (!surface) return nullptr;
    const bool opaque = made.Opaque;
    // In software the pictures are read back to be stretched and turned (DrawResampled), which a
    // streaming texture allows; there it is the same surface as any other. An opaque one is kept
    // without alpha, as the window is, so that copying it is copying memory. Its bytes are the
    // same, so it still reads back with its alpha.
    SDL_Texture* texture = nullptr;
    if (_software && surface->format->format == Sdl::PixelFormat) {
        texture =
            SDL_CreateTexture(_renderer.get(), opaque ? Uint32{SDL_PIXELFORMAT_RGB888} : Sdl::PixelFormat,
                              SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    } else {
        texture = SDL_CreateTextureFromSurface(_renderer.get(), surface);
    }
    if (!texture) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Part by part costs SDL's software renderer less than the whole; a GPU blends the whole as fast.
    if (!_software) made.Inked.clear();
    return std::make_shared<Sdl::SdlTexture>(texture, glm::ivec2{surface->w, surface->h}, opaque,
                                             std::move(made.Inked), _renderer);
}

void SdlGraphics::Clear(Color color) {
    _clearing = color;
}

void SdlGraphics::ClearNow() {
    if (!_clearing) return;
    const Color color = *std::exchange(_clearing, std::nullopt);
    SDL_SetRenderDrawColor(_renderer.get(), Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A));
    SDL_RenderClear(_renderer.get());
}

// Drawn upright at full strength, an opaque picture replaces every pixel it covers.
bool SdlGraphics::CoversTheScreen(const Sdl::SdlTexture& texture, const Quad& where, Color tint) const {
    if (!texture.Opaque() || Byte(tint.A) != 255 || !Sdl::Upright(where)) return false;
    const glm::ivec2 size = OutputSize();
    const Sdl::Box box = Sdl::Covered(where);
    const glm::vec2 corner = where.Center - where.Size / 2.0f;
    const bool spans = box.From.x <= 0 && box.From.y <= 0 && box.To.x >= size.x && box.To.y >= size.y &&
                       corner.x <= 0 && corner.y <= 0 && corner.x + where.Size.x >= size.x &&
                       corner.y + where.Size.y >= size.y;
    return spans && (!_clip || (_clip->x <= 0 && _clip->y <= 0 && _clip->z >= size.x && _clip->w >= size.y));
}

void SdlGraphics::Draw(const Texture& texture, const Quad& where, Color tint) {
    const auto* own = dynamic_cast<const Sdl::SdlTexture*>(&texture);
    if (!own || !own->BelongsTo(_renderer) || _clippedAway) return;
    if (_clearing && CoversTheScreen(*own, where, tint))
        _clearing.reset();
    else
        ClearNow();
    // The software renderer copies a texture shown at its own size pixel for pixel. A picture
    // rasterised for the size shown comes within a pixel of it, so upright it is drawn at its own
    // size on whole pixels.
    const bool upright = Sdl::Upright(where);
    const glm::vec2 off = glm::abs(where.Size - glm::vec2(own->Size));
    const bool ownSize = off.x < 1 && off.y < 1 && upright && !where.FlipX;
    const glm::ivec2 corner{std::lround(where.Center.x - own->Size.x / 2.0f),
                            std::lround(where.Center.y - own->Size.y / 2.0f)};
    // In software, what SDL would have to stretch, turn, flip or tint is worked out here, and only
    // blended by SDL.
    if (_software && !(ownSize && Argb(tint) == 0xffffffff)) {
        Quad placed = where;
        if (ownSize) placed = {.Center = glm::vec2(corner) + glm::vec2(own->Size) / 2.0f, .Size = own->Size};
        if (DrawResampled(*own, placed, tint)) return;
    }
    SDL_Texture* handle = own->Handle();
    SDL_SetTextureColorMod(handle, Byte(tint.R), Byte(tint.G), Byte(tint.B));
    SDL_SetTextureAlphaMod(handle, Byte(tint.A));
    // An opaque picture drawn upright at full strength is copied rather than blended: the same
    // pixels, several times faster in software.
    SDL_SetTextureBlendMode(
        handle, own->Opaque() && upright && Byte(tint.A) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (ownSize) {
        // A large picture with clear stretches is blended where it shows, part by part.
        for (const SDL_Rect& part : own->Inked()) {
            const SDL_Rect at{corner.x + part.x, corner.y + part.y, part.w, part.h};
            SDL_RenderCopy(_renderer.get(), handle, &part, &at);
        }
        if (!own->Inked().empty()) return;
        const SDL_Rect rect{corner.x, corner.y, own->Size.x, own->Size.y};
        SDL_RenderCopy(_renderer.get(), handle, nullptr, &rect);
        return;
    }
    const SDL_FRect rect{where.Center.x - where.Size.x / 2, where.Center.y - where.Size.y / 2, where.Size.x,
                         where.Size.y};
    SDL_RenderCopyExF(_renderer.get(), handle, nullptr, &rect, where.Angle, nullptr,
                      where.FlipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Triangles rather than a stretched texture: the software renderer loses a texture of a pixel or two
// that is stretched under a clip, since the part of it that shows rounds to nothing.
void SdlGraphics::Fill(const Quad& where, Color color) {
    ClearNow();
    if (_clippedAway || (_software && FillResampled(where, color))) return;
    const float angle = glm::radians(where.Angle), c = std::cos(angle), s = std::sin(angle);
    const glm::vec2 half = where.Size / 2.0f;
    const SDL_Color tint{Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)};
    SDL_Vertex corners[4];
    const glm::vec2 offsets[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 o = offsets[i];
        corners[i] = {{where.Center.x + o.x * c - o.y * s, where.Center.y + o.x * s + o.y * c}, tint, {0, 0}};
    }
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), nullptr, corners, 4, triangles, 6);
}

void SdlGraphics::Clip(std::optional<glm::vec4> rect) {
    _clippedAway = false;
    _clip.reset();
    if (!rect) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    const int left = static_cast<int>(std::floor(rect->x)), top = static_cast<int>(std::floor(rect->y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::ceil(rect->z)) - left,
                          static_cast<int>(std::ceil(rect->w)) - top};
    // SDL reads an empty rectangle as no limit at all; an empty clip draws nothing instead.
    _clippedAway = pixels.w <= 0 || pixels.h <= 0;
    if (!_clippedAway) SDL_RenderSetClipRect(_renderer.get(), &pixels);
    _clip = glm::ivec4(pixels.x, pixels.y, pixels.x + pixels.w, pixels.y + pixels.h);
}

Sdl::Box SdlGraphics::Visible(const Quad& where) const {
    Sdl::Box box = Sdl::Covered(where).Within({{0, 0}, OutputSize()});
    if (_clip) box = box.Within({{_clip->x, _clip->y}, {_clip->z, _clip->w}});
    return box;
}

SDL_Texture* SdlGraphics::Scratch(bool solid) {
    ScratchTexture& scratch = _scratch[solid ? 1 : 0];
    const glm::ivec2 size{OutputSize().x, BandRows};
    if (scratch.Texture && size.x <= scratch.Size.x) return scratch.Texture.get();
    scratch = {};
    SDL_Texture* made =
        SDL_CreateTexture(_renderer.get(), solid ? Uint32{SDL_PIXELFORMAT_RGB888} : Sdl::PixelFormat,
                          SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
    if (!made) return nullptr;
    scratch = {{made, SDL_DestroyTexture}, size};
    return made;
}

// Stretching, turning, flipping or tinting here and blending at the size shown costs a third to a
// tenth of the software renderer's own, which makes scratch surfaces for each call or mixes each
// pixel with the tint through a general path.
bool SdlGraphics::DrawResampled(const Sdl::SdlTexture& texture, const Quad& where, Color tint) {
    const Sdl::Box box = Visible(where);
    if (box.Empty()) return true;
    // Upright, an opaque picture covers its whole box, and is faded as a whole.
    const bool solid = texture.Opaque() && Sdl::Upright(where);
    SDL_Texture* scratch = Scratch(solid);
    if (!scratch) return false;
    // In software a streaming texture's pixels are its surface's own, so they read back as drawn.
    const Locked source(texture.Handle(), nullptr);
    if (!source) return false;
    const Sdl::Pixels& from = source.Pixels();
    const std::uint32_t mix = solid ? Argb(tint.WithAlpha(1)) : Argb(tint);
    for (int top = box.From.y; top < box.To.y; top += BandRows) {
        const Sdl::Box band{{box.From.x, top}, {box.To.x, std::min(top + BandRows, box.To.y)}};
        {
            const SDL_Rect part{0, 0, band.Size().x, band.Size().y};
            const Locked target(scratch, &part);
            if (!target) return false;
            Sdl::Resample({from.Data, from.Width, from.Height, from.Pitch}, target.Pixels(),
                          Sdl::Mapping::Of(texture.Size, where, band.From), mix);
        }
        BlendScratch(_renderer.get(), scratch, band, solid ? Byte(tint.A) : 255, solid);
    }
    return true;
}

// An upright rectangle, filled in the solid scratch texture and blended at one strength, costs half
// as much as triangles. One band of it is filled, and blended as often as the rectangle needs.
bool SdlGraphics::FillResampled(const Quad& where, Color color) {
    if (!Sdl::Upright(where)) return false;
    const Sdl::Box box = Visible(where);
    if (box.Empty()) return true;
    SDL_Texture* scratch = Scratch(true);
    if (!scratch) return false;
    {
        const SDL_Rect part{0, 0, box.Size().x, std::min(box.Size().y, BandRows)};
        const Locked target(scratch, &part);
        if (!target) return false;
        Sdl::Fill(target.Pixels(), Argb(color.WithAlpha(1)));
    }
    for (int top = box.From.y; top < box.To.y; top += BandRows)
        BlendScratch(_renderer.get(), scratch,
                     {{box.From.x, top}, {box.To.x, std::min(top + BandRows, box.To.y)}}, Byte(color.A),
                     true);
    return true;
}

void SdlGraphics::Present() {
    ClearNow();
    SDL_RenderPresent(_renderer.get());
    _uploading = {};
    if (_maker) _maker->Sweep();
}

bool SdlGraphics::SavePng(const std::filesystem::path& file) {
    ClearNow();
    const glm::ivec2 size = OutputSize();
    const Sdl::Surface shot = Sdl::NewSurface(size);
    if (!shot ||
        SDL_RenderReadPixels(_renderer.get(), nullptr, Sdl::PixelFormat, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        Log::Error("Cannot save " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Quimbel
