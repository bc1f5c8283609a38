/*
 * Checks two widgets that turn a value into a size: a slider that widens its filler, and a box
 * that grows with the number written in it. Each is wired while its object is inactive and then
 * switched on, and the results are read after the frames in which the widgets update.
 */
#include <gtest/gtest.h>

#include "core/widgets/change_text_size_rect.h"
#include "core/widgets/masked_slider.h"
#include "tests/platform/engine/engine_fixture.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

using BarsTest = Testing::EngineTest;

TEST_F(BarsTest, TheSliderShowsANewValueOnceInTheNextFrame) {
    Object& scene = Scene();
    Object& bar = scene.AddChild("XPSlider");
    bar.SetActive(false);
    auto& filler = bar.AddChild("Filler").Add<Image>();
    auto& text = bar.AddChild("Percent").Add<Label>();
    auto& slider = bar.Add<MaskedSlider>();
    slider.Filler = filler;
    slider.PercentageText = text;
    // The width runs from 10 at value 0 to 210 at value 1, so 0.5 gives 10 + 0.5 * 200 = 110. The
    // height stays as it was.
    slider.FillerImageSizes = {10, 210};
    filler.GetObject().Size = {5, 30};
    bar.SetActive(true);
    Frames();
    EXPECT_EQ(filler.GetObject().Size.x, 5) << "nothing before the first value";

    slider.Value = 0.5f;
    Frames();
    EXPECT_EQ(filler.GetObject().Size, glm::vec2(110, 30));
    EXPECT_EQ(text.Text(), "50%");
    text.SetText("changed");
    Frames();
    EXPECT_EQ(text.Text(), "changed") << "the same value again does nothing";

    // The percentage is cut, not rounded: 99.9 shows as 99. The float 0.29 lies slightly below
    // 0.29, yet must not drop to 28.
    for (const auto& [value, shown] : {std::pair{0.999f, "99%"}, std::pair{0.29f, "29%"}}) {
        slider.Value = value;
        Frames();
        EXPECT_EQ(text.Text(), shown);
    }
}

TEST_F(BarsTest, ASliderWithoutAFillerSaysSo) {
    Testing::LogCapture log;
    Scene().AddChild("Broken").Add<MaskedSlider>();
    EXPECT_NE(log.All().find("'Broken (MaskedSlider)' has invalid 'Filler' value"), std::string::npos)
        << log.All();
}

TEST_F(BarsTest, TheNumberBoxFollowsTheTextUntilItIsCappedForGood) {
    Object& scene = Scene();
    Object& box = scene.AddChild("Box");
    box.SetActive(false);
    auto& text = box.AddChild("Text").Add<Label>();
    text.Style.Size = 34;
    text.SetText("12345");
    auto& sizer = box.Add<ChangeTextSizeRect>();
    sizer.m_NumericText = text;
    sizer.m_TextRect = box;
    box.SetActive(true);
    Frames();
    // The width is font size times characters over 1.7, here 34 * 5 / 1.7 = 100. Twenty characters
    // give 400, past the limit of 350.
    EXPECT_FLOAT_EQ(box.Size.x, 34 * 5 / 1.7f);

    text.SetText("12345678901234567890");
    Frames();
    EXPECT_FLOAT_EQ(box.Size.x, 400) << "while the text settles the box may pass its limit";
    Frames(10);
    EXPECT_FLOAT_EQ(box.Size.x, 350);
    text.SetText("1");
    Frames(5);
    // One character would need a width of only 20, but the box no longer follows the text.
    EXPECT_FLOAT_EQ(box.Size.x, 350) << "capped for good";
}

}  // namespace
}  // namespace Quimbel
