#include "bench/recording_graphics.h"

namespace Quimbel::Bench {

template <class Work>
void RecordingGraphics::Timed(Work&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    _drawing += std::chrono::steady_clock::now() - began;
}

void RecordingGraphics::BeginFrame() {
    _calls.clear();
    _drawing = {};
    _making = {};
    _made = 0;
    std::erase_if(_textures, [](const auto& entry) { return entry.second.expired(); });
}

template <class Make>
TextureRef RecordingGraphics::Known(Make&& make) {
    const auto began = std::chrono::steady_clock::now();
    TextureRef texture = make();
    _making += std::chrono::steady_clock::now() - began;
    ++_made;
    if (texture) _textures[texture.get()] = texture;
    return texture;
}

TextureRef RecordingGraphics::Picture(std::string_view name, glm::ivec2 pixels) {
    return Known([&] { return _device.Picture(name, pixels); });
}

TextureRef RecordingGraphics::Svg(std::string_view document, glm::ivec2 pixels) {
    return Known([&] { return _device.Svg(document, pixels); });
}

TextureRef RecordingGraphics::Decode(std::span<const std::uint8_t> bytes) {
    return Known([&] { return _device.Decode(bytes); });
}

TextureRef RecordingGraphics::Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels) {
    return Known([&] { return _device.Decode(bytes, pixels); });
}

TextureRef RecordingGraphics::Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                   float wrapPixels) {
    return Known([&] { return _device.Text(utf8, style, pixelsPerUnit, wrapPixels); });
}

glm::vec2 RecordingGraphics::MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                         float wrapPixels) {
    const auto began = std::chrono::steady_clock::now();
    const glm::vec2 size = _device.MeasureText(utf8, style, pixelsPerUnit, wrapPixels);
    _making += std::chrono::steady_clock::now() - began;
    return size;
}

void RecordingGraphics::Clear(Color color) {
    _calls.emplace_back(Cleared{color});
    Timed([&] { _device.Clear(color); });
}

void RecordingGraphics::Draw(const Texture& texture, const Quad& where, Color tint) {
    const auto found = _textures.find(&texture);
    if (TextureRef kept = found == _textures.end() ? nullptr : found->second.lock())
        _calls.emplace_back(Drawn{std::move(kept), where, tint});
    Timed([&] { _device.Draw(texture, where, tint); });
}

void RecordingGraphics::Fill(const Quad& where, Color color) {
    _calls.emplace_back(Filled{where, color});
    Timed([&] { _device.Fill(where, color); });
}

void RecordingGraphics::Clip(std::optional<glm::vec4> rect) {
    _calls.emplace_back(Clipped{rect});
    Timed([&] { _device.Clip(rect); });
}

void RecordingGraphics::Present() {
    _calls.emplace_back(Presented{});
    Timed([&] { _device.Present(); });
}

void RecordingGraphics::Replay() {
    for (const Call& call : _calls) {
        std::visit(
            [this](const auto& c) {
                using Kind = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Kind, Cleared>) _device.Clear(c.With);
                if constexpr (std::is_same_v<Kind, Drawn>) _device.Draw(*c.Texture, c.Where, c.Tint);
                if constexpr (std::is_same_v<Kind, Filled>) _device.Fill(c.Where, c.With);
                if constexpr (std::is_same_v<Kind, Clipped>) _device.Clip(c.Rect);
                if constexpr (std::is_same_v<Kind, Presented>) _device.Present();
            },
            call);
    }
}

}  // namespace Quimbel::Bench
