#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/draw/graphics.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Quimbel {

namespace Sdl {
class Maker;
class SdlTexture;
class TextRaster;
struct Box;
struct Made;
template <class Value>
class LruCache;
}  // namespace Sdl

// The drawing device on an SDL renderer. On a window it is accelerated where there is a GPU; headless
// it draws in software into memory, needs no video subsystem and gives the same pictures.
// On a window, pictures and texts asked for soon are made on a thread of the device's own, and the
// main thread only turns what it made into textures (the renderer is the main thread's). Headless
// they are made at once, so that a run plays the same frames however busy the machine is, unless the
// device is given the thread as well (`withMaker`, for tests).
class SdlGraphics final : public Graphics {
public:
    explicit SdlGraphics(SDL_Window& window);
    explicit SdlGraphics(glm::ivec2 size, bool withMaker = false);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    glm::ivec2 OutputSize() const override;
    TextureRef Picture(std::string_view name, glm::ivec2 pixels, Making when) override;
    TextureRef Svg(std::string_view document, glm::ivec2 pixels, Making when) override;
    TextureRef Decode(std::span<const std::uint8_t> bytes, Making when) override;
    TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) override;
    TextureRef Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels,
                    Making when) override;
    bool Pending() const override;
    glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                          float wrapPixels) override;

    void Clear(Color color) override;
    void Draw(const Texture& texture, const Quad& where, Color tint) override;
    void Fill(const Quad& where, Color color) override;
    void Clip(std::optional<glm::vec4> rect) override;
    void Present() override;
    // Headless, the last frame drawn. On a window call it before Present: a GPU may drop the frame
    // once it is shown.
    bool SavePng(const std::filesystem::path& file) override;
    // The pictures and texts asked for soon that are not yet taken: being made, or made and not yet
    // asked for again.
    std::size_t Underway() const;

private:
    using Cache = Sdl::LruCache<TextureRef>;
    void Prepare(bool withMaker);
    // Makes a texture of what was made, whose surface it frees; none when there is none.
    TextureRef Upload(Sdl::Made made);
    // In software, a picture stretched, turned, flipped or tinted is worked out here and blended at
    // its own size; false where it cannot be, for SDL to draw.
    bool DrawResampled(const Sdl::SdlTexture& texture, const Quad& where, Color tint);
    bool FillResampled(const Quad& where, Color color);
    // The screen's pixels that a quad covers within the clip.
    Sdl::Box Visible(const Quad& where) const;
    // A scratch texture a band of the screen high, made or widened as needed: with alpha, or without
    // for what covers its whole box (`solid`), which SDL blends at one strength twice as fast. What
    // is taller goes band by band, which keeps the scratch small and in the caches.
    static constexpr int BandRows = 64;
    SDL_Texture* Scratch(bool solid);
    // What was made soon is taken up to this much uploading a frame (from one Present to the next, or
    // a frame's time from the first upload, for a caller that does not present): many pictures coming
    // to rest together, as a zoom ends, then arrive over a few frames rather than hold up one. The
    // first is always taken.
    static constexpr std::chrono::microseconds UploadBudget{250};
    bool OverUploadBudget();
    template <class Work>
    TextureRef Ask(Cache* cache, std::string key, Making when, Work work,
                   const std::function<void(const std::string&)>& failed);

    std::shared_ptr<SDL_Renderer> _renderer;
    SDL_Surface* _target = nullptr;  // headless only
    bool _software = false;
    // What is resampled goes here before it is blended, each draw in turn.
    struct ScratchTexture {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> Texture{nullptr, nullptr};
        glm::ivec2 Size{0, 0};
    };
    ScratchTexture _scratch[2];  // with alpha, and solid
    std::unique_ptr<Sdl::TextRaster> _text;
    std::unique_ptr<Sdl::Maker> _maker;
    bool _pending = false;
    std::chrono::steady_clock::duration _uploading{};         // in this frame
    std::chrono::steady_clock::time_point _uploadingSince{};  // the frame's first upload
    std::unique_ptr<Cache> _pictures, _documents, _texts, _downloads;
    // A text's measure is asked for again as long as it is laid out, and shaping it costs about as
    // much as the rest of the layout: the sizes of the texts recently measured are kept.
    std::unique_ptr<Sdl::LruCache<glm::vec2>> _measures;
    std::set<std::string> _missing;
    bool _clippedAway = false;
    std::optional<glm::ivec4> _clip;  // left, top, right, bottom in pixels
    // The clear waits for what is drawn first: an opaque picture over the whole screen (a backdrop)
    // leaves nothing of it to show, and clearing the screen costs as much as copying a picture.
    std::optional<Color> _clearing;
    void ClearNow();
    bool CoversTheScreen(const Sdl::SdlTexture& texture, const Quad& where, Color tint) const;
};

}  // namespace Quimbel
