#include "platform/engine/draw/label.h"

#include <memory>

#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel::Testing {
namespace {

using Lines = std::vector<std::vector<TextRun>>;

TEST(BoldRuns, SplitsLinesIntoRunsOfEachWeight) {
    const TextRun vip{"VIP", false};
    const struct {
        const char* markup;
        Lines lines;
    } cases[] = {
        {"+<b>50</b>\nVIP", {{{"+", false}, {"50", true}}, {vip}}},
        {"<b>+1,000</b> VIP Points", {{{"+1,000", true}, {" VIP Points", false}}}},
        {"plain", {{{"plain", false}}}},
        {"", {{}}},
        {"<b></b>", {{}}},
        // The weight carries over a line break; an unclosed run is bold to the end.
        {"<b>a\nb</b>c", {{{"a", true}}, {{"b", true}, {"c", false}}}},
        {"<b>unclosed", {{{"unclosed", true}}}},
        {"x</b>y", {{{"xy", false}}}},
        // Only the bold tag is markup.
        {"a<i>b</i> < 3", {{{"a<i>b</i> < 3", false}}}},
        {"Gold\n\rVIP", {{{"Gold", false}}, {vip}}},
        {"Gold\r\nVIP\r", {{{"Gold", false}}, {vip}}},
        {"\n", {{}, {}}},
    };
    for (const auto& c : cases) EXPECT_EQ(BoldRuns(c.markup), c.lines) << c.markup;
}

TEST(BoldRuns, TheBoldFaceIsTheNextHeavierOfTheFamily) {
    EXPECT_EQ(BoldFace(FontFace::Regular), FontFace::Bold);
    EXPECT_EQ(BoldFace(FontFace::Bold), FontFace::Black);
    EXPECT_EQ(BoldFace(FontFace::Black), FontFace::Black);
    EXPECT_EQ(BoldFace(FontFace::Display), FontFace::Display);
}

// A device that keeps what it was asked to write; each byte is half the style's size wide.
class WritingGraphics final : public Graphics {
public:
    struct Written {
        std::string Text;
        FontFace Face;
        float Size;
        bool operator==(const Written&) const = default;
    };
    std::vector<Written> Texts;

    glm::ivec2 OutputSize() const override { return {1280, 720}; }
    TextureRef Picture(std::string_view, glm::ivec2, Making) override { return nullptr; }
    TextureRef Svg(std::string_view, glm::ivec2, Making) override { return nullptr; }
    TextureRef Decode(std::span<const std::uint8_t>, Making) override { return nullptr; }
    TextureRef Decode(std::span<const std::uint8_t>, glm::ivec2, Making) override { return nullptr; }
    bool Pending() const override { return false; }
    TextureRef Text(std::string_view text, const TextStyle& style, float ppu, float wrap, Making) override {
        Texts.push_back({std::string(text), style.Face, style.Size});
        auto texture = std::make_shared<Texture>();
        texture->Size = glm::ivec2(MeasureText(text, style, ppu, wrap));
        return texture;
    }
    glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float ppu, float) override {
        return {text.size() * style.Size * 0.5f * ppu, style.Size * ppu};
    }
    void Clear(Color) override {}
    void Draw(const Texture&, const Quad&, Color) override { ++Draws; }
    void Fill(const Quad&, Color) override {}
    void Clip(std::optional<glm::vec4>) override {}
    void Present() override {}
    bool SavePng(const std::filesystem::path&) override { return false; }
    int Draws = 0;
};

using LabelRaster = EngineTest;

// A shown label whose text changes, a count-up's, keeps drawing the raster it has while the next is
// made off the frame, and takes each one as it comes in even once it has moved on: a frame late, never
// blank. A label first shown, or shown again with another text, asks for its raster now.
TEST_F(LabelRaster, AShownLabelKeepsItsRasterUntilTheNextIsIn) {
    Object& object = Scene().AddChild("Win");
    object.Size = {400, 40};
    Label& label = object.Add<Label>("1", TextStyle{.Size = 20});
    graphics.Lagging = true;
    Frames();
    ASSERT_EQ(graphics.LastDrawn, glm::ivec2(10, 20));
    const struct {
        const char* text;
        int drawnWidth;
    } steps[] = {{"22", 10}, {"333", 20}, {"4444", 30}, {"4444", 40}, {"4444", 40}};
    for (const auto& step : steps) {
        label.SetText(step.text);
        graphics.Draws = 0;
        Frames();
        EXPECT_EQ(graphics.Draws, 1) << step.text;
        EXPECT_EQ(graphics.LastDrawn.x, step.drawnWidth) << step.text;
    }

    object.SetActive(false);
    Frames();
    label.SetText("55555");
    object.SetActive(true);
    Frames();
    EXPECT_EQ(graphics.LastDrawn.x, 50) << "a label shown again does not show its old text";

    label.ComesLate = true;
    object.SetActive(false);
    Frames();
    label.SetText("666666");
    object.SetActive(true);
    graphics.Draws = 0;
    Frames();
    EXPECT_EQ(graphics.Draws, 0) << "one that may come late draws nothing until it is in, not its old text";
    Frames();
    EXPECT_EQ(graphics.LastDrawn.x, 60);

    label.ComesLate = false;
    object.SetActive(false);
    Frames();
    object.Scale = {0.5f, 0.5f};
    object.SetActive(true);
    graphics.Draws = 0;
    Frames();
    EXPECT_EQ(graphics.Draws, 1);
    EXPECT_EQ(graphics.LastDrawn.x, 60) << "shown again at another scale, the same text keeps its raster";
    Frames();
    EXPECT_EQ(graphics.LastDrawn.x, 30) << "and takes the new one once it is in";
}

// Prepared out of sight, a count-up that moves on every frame takes the texts as they come in, so
// that the frame that shows it asks for nothing now.
TEST_F(LabelRaster, ACountUpPreparedOutOfSightTakesTheTextsThatComeIn) {
    Object& object = Scene().AddChild("Won");
    object.Size = {400, 40};
    object.Alpha = 0;  // under a dialog's clear tint
    Label& label = object.Add<Label>("", TextStyle{.Size = 20});
    graphics.Lagging = true;
    bool prepared = false;
    engine->Prepare(object, 4, [&] { prepared = true; });
    for (const char* text : {"1", "22", "333", "4444", "4444"}) {
        label.SetText(text);
        Frames();
    }
    ASSERT_TRUE(prepared);
    object.Alpha = 1;
    label.SetText("55555");
    Frames();
    EXPECT_EQ(graphics.LastDrawn.x, 40) << "the last text in, while the next is made";
}

class RichLabelTest : public ::testing::Test {
protected:
    RichLabelTest() : audio(""), engine(std::make_unique<Engine>(graphics, audio)) {}
    ~RichLabelTest() override {
        engine.reset();
        ResetAppLocals();
    }
    void TearDown() override { CheckFaults(); }

    Label& Make(const std::string& text, glm::vec2 size) {
        engine->GetScenes().Register("Test", [](Object&) {});
        auto load = engine->GetScenes().Load("Test", LoadMode::Additive);
        Frame();
        Object& object = load->Scene->AddChild("Text");
        object.Size = size;
        return object.Add<Label>(text, TextStyle{.Face = FontFace::Regular, .Size = 20});
    }
    void Frame() {
        engine->Frame(1.0f / 60);
        engine->Render();
    }

    WritingGraphics graphics;
    SilentAudio audio;
    std::unique_ptr<Engine> engine;
};

TEST_F(RichLabelTest, MeasuresAndDrawsItsRunsWithoutTheMarkup) {
    Label& label = Make("+<b>50</b>\nVIP", {200, 60});
    label.RichText = true;
    EXPECT_EQ(label.Measure().x, 30);
    graphics.Draws = 0;
    Frame();
    using Written = WritingGraphics::Written;
    EXPECT_EQ(graphics.Texts,
              (std::vector<Written>{
                  {"+", FontFace::Regular, 20}, {"50", FontFace::Bold, 20}, {"VIP", FontFace::Regular, 20}}));
    EXPECT_EQ(graphics.Draws, 3);
    // Drawn again as it was, it is not written again.
    Frame();
    EXPECT_EQ(graphics.Texts.size(), 3u);
    EXPECT_EQ(graphics.Draws, 6);
}

TEST_F(RichLabelTest, ShrinksToFitByItsRunsAndPlainTextKeepsItsTags) {
    Label& label = Make("<b>+50</b> VIP", {35, 40});
    label.RichText = true;
    Frame();
    ASSERT_EQ(graphics.Texts.size(), 2u);
    EXPECT_EQ(graphics.Texts[0].Size, 10);
    label.RichText = false;
    Frame();
    EXPECT_EQ(graphics.Texts.back().Text, "<b>+50</b> VIP");
}

}  // namespace
}  // namespace Quimbel::Testing
