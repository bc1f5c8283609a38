/*
 * Counts a label from one number to another and checks the text after a given number of frames,
 * sixty to the second. AnimateTo takes the start, the target, whether to count at all, the
 * duration, the pattern, the delay between steps and an optional dollar sign. The tests cover the
 * ways a count can end or be replaced: running out, Stop, a new request, or a hidden label. The
 * last test checks the number patterns on their own.
 */
#include "core/widgets/number_animator.h"

#include <gtest/gtest.h>

#include "core/helpers/number_format.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

class NumberAnimatorTest : public Testing::EngineTest {
protected:
    NumberAnimatorTest() {
        Object& scene = Scene();
        Object& text = scene.AddChild("Balance");
        label = &text.Add<Label>();
        animator = &text.Add<NumberAnimator>();
    }
    std::string Shown() const { return label->Text(); }
    // The number on the label, without "$" and groups.
    double ShownValue() const {
        // Keeps digits only, so "1,234" reads as 1234; a minus sign or decimal point would be
        // lost. It suits whole numbers from 0 up, and a label without a digit makes stod throw.
        std::string digits;
        for (char c : Shown()) {
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        }
        return std::stod(digits);
    }

    Label* label;
    NumberAnimator* animator;
};

TEST_F(NumberAnimatorTest, CountsInSinglePrecisionAndEndsOnTheExactTarget) {
    animator->AnimateTo(0, 123456789, true, 1, "#,##0", 0);
    Frames(20);
    const double shown = ShownValue();
    EXPECT_GT(shown, 0);
    // A value that survives the trip through float was computed as one. Around a third of the way,
    // near 41 million, neighbouring floats are 4 apart, so most whole numbers would fail this. The
    // target 123,456,789 is no float itself, so the end must be written from the exact value.
    EXPECT_EQ(shown, static_cast<double>(static_cast<float>(shown))) << Shown();
    Frames(45);
    EXPECT_EQ(Shown(), "123,456,789");
    EXPECT_FALSE(animator->Animating());
}

TEST_F(NumberAnimatorTest, TheDollarSignShowsOnlyWhileCounting) {
    animator->AnimateTo(0, 1234, true, 1, "#,##0", 0, true);
    Frames(30);
    EXPECT_EQ(Shown().front(), '$') << Shown();
    Frames(35);
    EXPECT_EQ(Shown(), "1,234");
}

TEST_F(NumberAnimatorTest, ARequestDuringACountRestartsItFromTheNewStart) {
    animator->AnimateTo(1000, 2000, true, 1, "#,##0", 0);
    Frames(30);
    animator->AnimateTo(0, 100, true, 1, "#,##0", 0);
    Frames(1);
    // One frame of the new count is about 1.7. Had it gone on from the screen it would start near
    // 1,500.
    EXPECT_LT(ShownValue(), 10) << "not from the value on screen";
    Frames(28);
    EXPECT_NEAR(ShownValue(), 50, 2) << "one count, at its own pace";
    Frames(35);
    EXPECT_EQ(Shown(), "100");
}

TEST_F(NumberAnimatorTest, AStoppedCountStaysStoppedWhenANewOneStarts) {
    animator->AnimateTo(0, 100, true, 1, "#,##0", 0.3f);
    animator->Stop();
    EXPECT_EQ(Shown(), "100");
    animator->AnimateTo(0, 100, true, 1, "#,##0", 0);
    // Forty of sixty frames give 67. The stopped count had a delay of 0.3 seconds, or 18 frames,
    // so it would have woken within this time.
    Frames(40);
    EXPECT_NEAR(ShownValue(), 67, 2) << "the stopped count did not wake up beside the new one";
}

TEST_F(NumberAnimatorTest, WithoutACountTheTargetShowsAtOnce) {
    label->GetObject().SetActive(false);
    animator->AnimateTo(0, 5000, true, 1, "$#,##0", 0);
    EXPECT_EQ(Shown(), "$5,000") << "a hidden text does not count";
    label->GetObject().SetActive(true);
    animator->AnimateTo(0, 800, true, 1, "#,##0", 0);
    Frames(30);
    EXPECT_TRUE(animator->Animating()) << Shown();

    // A request that does not count also ends the one still running, and its target shows without
    // a frame in between.
    animator->AnimateTo(0, 42, false, 1, "#,##0", 0);
    EXPECT_EQ(Shown(), "42");
    animator->AnimateTo(0, 7, true, 0, "#,##0", 0);
    EXPECT_EQ(Shown(), "7") << "a count of no length ends at its first step";
}

TEST_F(NumberAnimatorTest, HidingDuringACountEndsItOnItsTarget) {
    animator->AnimateTo(0, 1000, true, 1, "#,##0", 0);
    Frames(10);
    label->GetObject().SetActive(false);
    // Hiding writes the target at once, so the label does not come back with a half-way number.
    EXPECT_EQ(Shown(), "1,000");
    label->GetObject().SetActive(true);
    animator->AnimateTo(1000, 3000, true, 1, "#,##0", 0);
    Frames(30);
    EXPECT_GT(ShownValue(), 1000) << "a new count runs after the hidden one";
    EXPECT_LT(ShownValue(), 3000);
}

TEST_F(NumberAnimatorTest, ADelayPausesBetweenStepsWithoutMovingTheCountOn) {
    animator->AnimateTo(0, 100, true, 0.5f, "#,##0", 0.1f);
    Frames(60);
    // About nine steps in a second, each a frame's worth of the count.
    EXPECT_TRUE(animator->Animating());
    // A step moves the count by one frame of thirty, 100 / 30 = 3.3, and then pauses for about 6
    // frames. Sixty frames hold some nine such steps, which makes about 30.
    EXPECT_NEAR(ShownValue(), 30, 8);
}

TEST(NumberFormatTest, WritesTheGamesPatterns) {
    struct Case {
        double Value;
        const char* Pattern;
        const char* Expected;
    };
    // A half rounds up and carries into the grouping, 999.5 to 1,000. The minus goes before the
    // dollar sign, other text is kept, "#" after the point writes a digit only if needed, and "0"
    // pads, so 7 by "000" is 007.
    for (const Case& each :
         {Case{1234567, "#,##0", "1,234,567"}, Case{0, "#,##0", "0"}, Case{999.5, "#,##0", "1,000"},
          Case{-1234, "$#,##0", "-$1,234"}, Case{2500, "$#,##0 WON!", "$2,500 WON!"},
          Case{12.3456, "0.00", "12.35"}, Case{1.5, "#,##0.##", "1.5"}, Case{0.25, "0.0#", "0.25"},
          Case{7, "000", "007"}, Case{123456789, "#,##0", "123,456,789"}}) {
        EXPECT_EQ(NumberFormat::Format(each.Value, each.Pattern), each.Expected)
            << each.Value << " by " << each.Pattern;
    }
}

}  // namespace
}  // namespace Quimbel
