#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/audio/audio.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/draw/graphics.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "tests/support/fault_guard.h"

namespace Quimbel::Testing {

// A drawing device that draws nothing, for tests of the engine alone.
class BlankGraphics final : public Graphics {
public:
    glm::ivec2 Pixels{1280, 720};
    glm::ivec2 OutputSize() const override { return Pixels; }
    TextureRef Picture(std::string_view, glm::ivec2 pixels) override { return Made(pixels); }
    TextureRef Svg(std::string_view, glm::ivec2 pixels) override { return Made(pixels); }
    TextureRef Decode(std::span<const std::uint8_t>) override { return nullptr; }
    TextureRef Decode(std::span<const std::uint8_t>, glm::ivec2) override { return nullptr; }
    TextureRef Text(std::string_view text, const TextStyle& style, float ppu, float wrap) override {
        return Made(glm::ivec2(MeasureText(text, style, ppu, wrap)));
    }
    glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float ppu, float) override {
        return {text.size() * style.Size * 0.5f * ppu, style.Size * ppu};
    }
    void Clear(Color) override {}
    void Draw(const Texture&, const Quad&, Color) override { ++Draws; }
    void Fill(const Quad&, Color) override { ++Draws; }
    void Clip(std::optional<glm::vec4>) override {}
    void Present() override {}
    bool SavePng(const std::filesystem::path&) override { return false; }
    int Draws = 0;
    int Pictures = 0;  // pictures and texts made
    std::chrono::milliseconds MakingTakes{0};

private:
    TextureRef Made(glm::ivec2 pixels) {
        ++Pictures;
        std::this_thread::sleep_for(MakingTakes);
        auto texture = std::make_shared<Texture>();
        texture->Size = pixels;
        return texture;
    }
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
