/*
 * Writes a colour as CSS hex text, without its alpha.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/engine/draw/graphics.h"

namespace Quimbel {

std::string Color::Css() const {
    auto channel = [](float value) {
        // 0.5 gives 127.5, rounds to 128 and prints as 80.
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(R), channel(G), channel(B));
}

}  // namespace Quimbel
