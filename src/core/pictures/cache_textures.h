#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/engine/draw/graphics.h"

namespace Quimbel {

// Textures by path, for a loader that wants to keep them itself.
class CacheTextures {
public:
    bool TextureExist(const std::string& path) const { return _textures.contains(path); }
    // Throws std::out_of_range for a path that was never added.
    const TextureRef& GetTexture(const std::string& path) const { return _textures.at(path); }
    // Throws for a path that was added before.
    void AddTexture(const std::string& path, TextureRef texture) {
        if (!_textures.emplace(path, std::move(texture)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + path);
    }

private:
    std::map<std::string, TextureRef> _textures;
};

}  // namespace Quimbel
