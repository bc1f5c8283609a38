/*
 * Passes graphics calls on to a wrapped device while sorting their time into three sums: drawing,
 * recording and making. Draw calls go through Timed, which stores a value in _calls before the
 * device runs; calls that make textures go through Known, which remembers the result weakly by
 * address. Draw looks that address up to turn the plain reference it gets into an owning one, so a
 * recorded texture outlives its user until the next BeginFrame. BeginFrame has to open each frame,
 * since it clears the calls and restarts the sums that the getters report.
 */
#include "bench/recording_graphics.h"

#include <fmt/format.h>

namespace Quimbel::Bench {
namespace {

// A drawing's first element inside its root, which tells the kit's shapes apart.
std::string Head(std::string_view document) {
    // Without a root tag the search for '>' starts at 0, and without any '>' the text is taken
    // from its beginning, so a malformed document still gives a label of at most 64 bytes.
    const std::size_t root = document.find("<svg");
    const std::size_t body = document.find('>', root == std::string_view::npos ? 0 : root);
    return std::string(document.substr(body == std::string_view::npos ? 0 : body + 1, 64));
}

std::string Sized(glm::ivec2 pixels) {
    return fmt::format("{}x{}", pixels.x, pixels.y);
}

}  // namespace

template <class Record, class Work>
void RecordingGraphics::Timed(Record&& record, Work&& work) {
    // The middle clock reading ends one span and starts the other, so no time between the first
    // and last reading is lost or counted twice.
    const auto began = std::chrono::steady_clock::now();
    record();
    const auto recorded = std::chrono::steady_clock::now();
    work();
    _recording += recorded - began;
    _drawing += std::chrono::steady_clock::now() - recorded;
}

void RecordingGraphics::BeginFrame() {
    const auto began = std::chrono::steady_clock::now();
    // Clearing comes before the pruning: it drops the recording's owning references, so textures
    // that only the recording held have already expired when the map is scanned.
    _calls.clear();
    _drawing = {};
    _making = {};
    _made = 0;
    // The textures let go are forgotten once as many have come since the last time.
    if (_textures.size() > 2 * _kept + 64) {
        // With _kept at 0 the first scan comes at 65 entries; if 40 survive it, the next waits for
        // more than 144.
        std::erase_if(_textures, [](const auto& entry) { return entry.second.expired(); });
        _kept = _textures.size();
    }
    // Assigned, not added: this both resets the sum and charges it with the work above.
    _recording = std::chrono::steady_clock::now() - began;
}

template <class Make, class What>
TextureRef RecordingGraphics::Known(Make&& make, What&& what) {
    const auto began = std::chrono::steady_clock::now();
    TextureRef texture = make();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    _making += took;
    // An empty result while the device has work pending counts as postponed, not made.
    if (texture || !_device.Pending()) ++_made;
    // The description is built only for a slow call, so ordinary calls pay for no formatting. A
    // call of 0.025 s reports 25 ms.
    if (took.count() > SlowSeconds && OnSlow) OnSlow(took.count() * 1000, what());
    const auto kept = std::chrono::steady_clock::now();
    // Assignment replaces a stale entry when a new texture gets the address of a dead one.
    if (texture) _textures[texture.get()] = texture;
    _recording += std::chrono::steady_clock::now() - kept;
    return texture;
}

TextureRef RecordingGraphics::Picture(std::string_view name, glm::ivec2 pixels, Making when) {
    return Known([&] { return _device.Picture(name, pixels, when); },
                 [&] { return fmt::format("the picture {} at {}", name, Sized(pixels)); });
}

TextureRef RecordingGraphics::Svg(std::string_view document, glm::ivec2 pixels, Making when) {
    return Known([&] { return _device.Svg(document, pixels, when); },
                 [&] { return fmt::format("a drawing at {}: {}", Sized(pixels), Head(document)); });
}

TextureRef RecordingGraphics::Decode(std::span<const std::uint8_t> bytes, Making when) {
    return Known([&] { return _device.Decode(bytes, when); },
                 [&] { return fmt::format("a download of {} bytes", bytes.size()); });
}

TextureRef RecordingGraphics::Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) {
    return Known([&] { return _device.Decode(bytes, pixels, when); },
                 [&] { return fmt::format("a download of {} bytes at {}", bytes.size(), Sized(pixels)); });
}

TextureRef RecordingGraphics::Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                   float wrapPixels, Making when) {
    return Known([&] { return _device.Text(utf8, style, pixelsPerUnit, wrapPixels, when); },
                 [&] { return fmt::format("the text \"{}\" at {}", utf8, style.Size * pixelsPerUnit); });
}

glm::vec2 RecordingGraphics::MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                         float wrapPixels) {
    // Measuring adds to the making time but leaves the count alone.
    const auto began = std::chrono::steady_clock::now();
    const glm::vec2 size = _device.MeasureText(utf8, style, pixelsPerUnit, wrapPixels);
    _making += std::chrono::steady_clock::now() - began;
    return size;
}

void RecordingGraphics::Clear(Color color) {
    Timed([&] { _calls.emplace_back(Cleared{color}); }, [&] { _device.Clear(color); });
}

void RecordingGraphics::Draw(const Texture& texture, const Quad& where, Color tint) {
    Timed(
        [&] {
            // A texture that did not come through Known, or has expired, is still drawn but is
            // missing from the replay.
            const auto found = _textures.find(&texture);
            if (TextureRef kept = found == _textures.end() ? nullptr : found->second.lock())
                _calls.emplace_back(Drawn{std::move(kept), where, tint});
        },
        [&] { _device.Draw(texture, where, tint); });
}

void RecordingGraphics::Fill(const Quad& where, Color color) {
    Timed([&] { _calls.emplace_back(Filled{where, color}); }, [&] { _device.Fill(where, color); });
}

void RecordingGraphics::Clip(std::optional<glm::vec4> rect) {
    Timed([&] { _calls.emplace_back(Clipped{rect}); }, [&] { _device.Clip(rect); });
}

void RecordingGraphics::Present() {
    Timed([&] { _calls.emplace_back(Presented{}); }, [&] { _device.Present(); });
}

void RecordingGraphics::Replay() {
    // Goes to _device, not through this class's own methods, which would append to _calls during
    // the loop and alter the sums.
    for (const Call& call : _calls) {
        std::visit(
            [this](const auto& c) {
                using Kind = std::decay_t<decltype(c)>;
                // Each kind has different members, so the branches must be discarded at compile
                // time.
                if constexpr (std::is_same_v<Kind, Cleared>) _device.Clear(c.With);
                // The pointer is never null here, because Draw records only textures it could
                // lock.
                if constexpr (std::is_same_v<Kind, Drawn>) _device.Draw(*c.Texture, c.Where, c.Tint);
                if constexpr (std::is_same_v<Kind, Filled>) _device.Fill(c.Where, c.With);
                if constexpr (std::is_same_v<Kind, Clipped>) _device.Clip(c.Rect);
                if constexpr (std::is_same_v<Kind, Presented>) _device.Present();
            },
            call);
    }
}

}  // namespace Quimbel::Bench
