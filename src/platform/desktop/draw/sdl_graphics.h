#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/engine/draw/graphics.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Quimbel {

namespace Sdl {
class TextRaster;
template <class Value>
class LruCache;
}  // namespace Sdl

// The drawing device on an SDL renderer. On a window it is accelerated where there is a GPU; headless
// it draws in software into memory, needs no video subsystem and gives the same pictures.
class SdlGraphics final : public Graphics {
public:
    explicit SdlGraphics(SDL_Window& window);
    explicit SdlGraphics(glm::ivec2 size);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    glm::ivec2 OutputSize() const override;
    TextureRef Picture(std::string_view name, glm::ivec2 pixels) override;
    TextureRef Svg(std::string_view document, glm::ivec2 pixels) override;
    TextureRef Decode(std::span<const std::uint8_t> bytes) override;
    TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels) override;
    TextureRef Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                    float wrapPixels) override;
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

private:
    using Cache = Sdl::LruCache<TextureRef>;
    void Prepare();
    // Makes a texture of the surface and frees the surface; none when there is none.
    TextureRef Upload(SDL_Surface* surface);
    TextureRef LoadPicture(const std::string& name, glm::ivec2 pixels);

    std::shared_ptr<SDL_Renderer> _renderer;
    SDL_Surface* _target = nullptr;  // headless only
    std::unique_ptr<Sdl::TextRaster> _text;
    std::unique_ptr<Cache> _pictures, _documents, _texts;
    std::set<std::string> _missing;
    bool _clippedAway = false;
};

}  // namespace Quimbel
