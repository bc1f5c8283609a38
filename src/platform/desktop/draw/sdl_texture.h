#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/draw/graphics.h"

namespace Quimbel::Sdl {

// A texture of one renderer. The renderer frees its textures when it goes, so one that outlives it
// only forgets its handle.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* handle, glm::ivec2 size, bool opaque, std::vector<SDL_Rect> inked,
               std::weak_ptr<SDL_Renderer> owner)
        : _handle(handle), _opaque(opaque), _inked(std::move(inked)), _owner(std::move(owner)) {
        Size = size;
    }
    ~SdlTexture() override {
        if (!_owner.expired()) SDL_DestroyTexture(_handle);
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* Handle() const { return _handle; }
    // No pixel shows through (`IsOpaque`).
    bool Opaque() const { return _opaque; }
    // The parts where a pixel shows, to be blended one by one (`InkedParts`); none: all of it.
    std::span<const SDL_Rect> Inked() const { return _inked; }
    bool BelongsTo(const std::shared_ptr<SDL_Renderer>& renderer) const { return _owner.lock() == renderer; }

private:
    SDL_Texture* _handle;
    bool _opaque;
    std::vector<SDL_Rect> _inked;
    std::weak_ptr<SDL_Renderer> _owner;
};

}  // namespace Quimbel::Sdl
