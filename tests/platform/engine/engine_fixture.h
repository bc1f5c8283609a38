#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <chrono>

#include <memory>
#include <set>
#include <string>
#include <thread>

#include "platform/engine/audio/audio.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/draw/graphics.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "tests/support/fault_guard.h"

namespace Quimbel::Testing {

// A drawing device that draws nothing, for tests of the engine alone. What is asked for soon is made
// at once; with `Holding` it stays pending until `Holding` is lifted, and with `Lagging` it is pending
// the first time it is asked for and made the next, as from a worker that takes a frame.
class BlankGraphics final : public Graphics {
public:
    glm::ivec2 Pixels{1280, 720};
    glm::ivec2 OutputSize() const override { return Pixels; }
    TextureRef Picture(std::string_view name, glm::ivec2 pixels, Making when) override {
        return Made(name, pixels, when);
    }
    TextureRef Svg(std::string_view document, glm::ivec2 pixels, Making when) override {
        return Made(document, pixels, when);
    }
    // Any bytes but none are a picture, a pixel high and a pixel wide for each byte.
    TextureRef Decode(std::span<const std::uint8_t> bytes, Making when) override {
        return Decode(bytes, {static_cast<int>(bytes.size()), 1}, when);
    }
    TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) override {
        _pending = false;
        if (bytes.empty()) return nullptr;
        return Made(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), pixels,
                    when);
    }
    TextureRef Text(std::string_view text, const TextStyle& style, float ppu, float wrap,
                    Making when) override {
        return Made(text, glm::ivec2(MeasureText(text, style, ppu, wrap)), when);
    }
    bool Pending() const override { return _pending; }
    glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float ppu, float) override {
        return {text.size() * style.Size * 0.5f * ppu, style.Size * ppu};
    }
    void Clear(Color) override {}
    void Draw(const Texture& texture, const Quad&, Color) override {
        ++Draws;
        LastDrawn = texture.Size;
    }
    void Fill(const Quad&, Color) override { ++Draws; }
    void Clip(std::optional<glm::vec4>) override {}
    void Present() override {}
    bool SavePng(const std::filesystem::path&) override { return false; }
    int Draws = 0;
    glm::ivec2 LastDrawn{0, 0};  // the size of the last texture drawn
    int Pictures = 0;            // pictures and texts made
    int Held = 0;                // pictures and texts asked for soon while holding
    std::chrono::milliseconds MakingTakes{0};
    bool Holding = false, Lagging = false;

private:
    TextureRef Made(std::string_view what, glm::ivec2 pixels, Making when) {
        const bool asked = !_asked.insert(fmt::format("{}|{}x{}", what, pixels.x, pixels.y)).second;
        _pending = when == Making::Soon && (Holding || (Lagging && !asked));
        if (_pending) {
            ++Held;
            return nullptr;
        }
        ++Pictures;
        std::this_thread::sleep_for(MakingTakes);
        auto texture = std::make_shared<Texture>();
        texture->Size = pixels;
        return texture;
    }
    bool _pending = false;
    std::set<std::string> _asked;
};

// An engine on blank devices; steps frames of a fixed length.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : audio(""), engine(std::make_unique<Engine>(graphics, audio)) {}
    void TearDown() override { CheckFaults(); }
    ~EngineTest() override {
        engine.reset();
        ResetAppLocals();
    }

    void Frames(int count = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            engine->Frame(seconds);
            engine->Render();
        }
    }
    Object& Scene(const std::string& name = "Test") {
        engine->GetScenes().Register(name, [](Object&) {});
        auto load = engine->GetScenes().Load(name, LoadMode::Additive);
        Frames();
        return *load->Scene;
    }

    BlankGraphics graphics;
    SilentAudio audio;
    std::unique_ptr<Engine> engine;
};

}  // namespace Quimbel::Testing
