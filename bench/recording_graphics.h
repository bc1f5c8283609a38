#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/draw/graphics.h"

namespace Quimbel::Bench {

// A drawing device in front of another that keeps the draw calls of the last frame and how long the
// device spent on them, so that a frame's cost can be split into the game's part and the drawing,
// and the same calls can be replayed alone.
class RecordingGraphics final : public Graphics {
public:
    explicit RecordingGraphics(Graphics& device) : _device(device) {}

    // Forgets the last frame's calls and drawing time.
    void BeginFrame();
    // The seconds spent in the device's Clear, Draw, Fill, Clip and Present since BeginFrame.
    double DrawingSeconds() const { return _drawing.count(); }
    // The seconds spent keeping the calls for the replay since BeginFrame, BeginFrame's own included:
    // the bench's work, not the game's.
    double RecordingSeconds() const { return _recording.count(); }
    // The pictures and texts asked for since BeginFrame, and the seconds that the calls took on this
    // thread, measuring included. On a window the device makes what is asked for soon on threads of its
    // own, so that what is left here is turning what they made into textures, and whatever is asked
    // for now; those asked for soon that are not yet made are not counted.
    int Made() const { return _made; }
    double MakingSeconds() const { return _making.count(); }
    std::size_t Calls() const { return _calls.size(); }
    // Draws the recorded calls again, Present included, straight on the device.
    void Replay();
    // Told of each picture or text whose call takes longer than `SlowSeconds`: the milliseconds, and
    // what it was.
    static constexpr double SlowSeconds = 0.02;
    std::function<void(double, const std::string&)> OnSlow;

    glm::ivec2 OutputSize() const override { return _device.OutputSize(); }
    TextureRef Picture(std::string_view name, glm::ivec2 pixels, Making when) override;
    TextureRef Svg(std::string_view document, glm::ivec2 pixels, Making when) override;
    TextureRef Decode(std::span<const std::uint8_t> bytes, Making when) override;
    TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) override;
    TextureRef Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels,
                    Making when) override;
    bool Pending() const override { return _device.Pending(); }
    glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                          float wrapPixels) override;
    void Clear(Color color) override;
    void Draw(const Texture& texture, const Quad& where, Color tint) override;
    void Fill(const Quad& where, Color color) override;
    void Clip(std::optional<glm::vec4> rect) override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file) override { return _device.SavePng(file); }

private:
    struct Cleared {
        Color With;
    };
    struct Drawn {
        TextureRef Texture;
        Quad Where;
        Color Tint;
    };
    struct Filled {
        Quad Where;
        Color With;
    };
    struct Clipped {
        std::optional<glm::vec4> Rect;
    };
    struct Presented {};
    using Call = std::variant<Cleared, Drawn, Filled, Clipped, Presented>;

    template <class Make, class What>
    TextureRef Known(Make&& make, What&& what);
    // Keeps a call by `record`, then passes it on by `work`, timing each.
    template <class Record, class Work>
    void Timed(Record&& record, Work&& work);

    Graphics& _device;
    std::vector<Call> _calls;
    std::chrono::duration<double> _drawing{0}, _recording{0}, _making{0};
    int _made = 0;
    // Draw takes a texture by reference; the recording keeps it alive until the replay.
    std::unordered_map<const Texture*, std::weak_ptr<Texture>> _textures;
    std::size_t _kept = 0;  // textures after the last pruning
};

}  // namespace Quimbel::Bench
