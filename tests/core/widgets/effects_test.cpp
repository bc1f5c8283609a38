/*
 * Lets small visual effects run for a counted number of frames and checks what they have done to
 * their objects by then. A frame is a sixtieth of a second, so 30 frames are half a second, and
 * the counts are chosen to fall between two changes. Effects that need references are mostly given
 * them while their object is inactive or before the first frame.
 */
#include <gtest/gtest.h>

#include "core/widgets/light_effects.h"
#include "core/widgets/motion_effects.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

using EffectsTest = Testing::EngineTest;

TEST_F(EffectsTest, DotsAppearOneByOneOnce) {
    Object& scene = Scene();
    Object& holder = scene.AddChild("Waiting");
    holder.SetActive(false);
    auto& effect = holder.Add<DotsEffect>();
    for (int i = 0; i < 3; ++i) {
        Object& dot = holder.AddChild("Dot");
        dot.SetActive(false);
        effect.dots.emplace_back(dot);
    }
    holder.SetActive(true);
    auto shown = [&] {
        int count = 0;
        for (const auto& dot : effect.dots) count += dot->ActiveSelf();
        return count;
    };
    Frames();
    EXPECT_EQ(shown(), 1);
    // The dots come at most 0.4 seconds apart: 24 frames bring exactly one more.
    Frames(24);
    EXPECT_EQ(shown(), 2);
    Frames(24);
    EXPECT_EQ(shown(), 3);
}

TEST_F(EffectsTest, ABlinkTogglesItsPictureAndATextTestShowsItsTextsHalfASecondApart) {
    Object& scene = Scene();
    Object& sparkle = scene.AddChild("Sparkle");
    auto& image = sparkle.Add<Image>();
    sparkle.Add<blink>().timetoblink = 0.25f;
    Object& lines = scene.AddChild("Lines");
    auto& test = lines.Add<textTest>();
    for (int i = 0; i < 3; ++i) {
        Object& text = lines.AddChild("Text");
        text.SetActive(false);
        test.texts.emplace_back(text);
    }
    test.texts.emplace_back();  // a text that is gone is passed over
    auto shown = [&] {
        int count = 0;
        // The empty entry added above must be tested first, or counting would reach through a
        // missing object.
        for (const auto& text : test.texts) count += text && text->ActiveSelf();
        return count;
    };
    Frames(10);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(shown(), 0);
    // The frames add up over the test. After 10 (0.17 s) nothing has changed; after 20 (0.33 s)
    // the picture has toggled at 0.25; after 36 (0.6 s) it has toggled back at 0.5 and the first
    // text is shown; after 96 (1.6 s) the third text has followed at 1.5.
    Frames(10);
    EXPECT_FALSE(image.Enabled()) << "hidden once a quarter of a second has passed";
    Frames(16);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(shown(), 1) << "the first text half a second after the start";
    Frames(60);
    EXPECT_EQ(shown(), 3);
}

TEST_F(EffectsTest, ACoinFliesToItsTargetThenWaitsHiddenAtItsStart) {
    Object& scene = Scene();
    Object& target = scene.AddChild("Balance");
    target.Position = {300, -200};
    Object& coin = scene.AddChild("Coin");
    coin.Position = {-100, 100};
    coin.Add<CoinAnimator>().targetPostion = target;
    Frames(30);
    // Half of the way from -100 to 300 is 100. The tolerance allows for a frame more or less.
    EXPECT_NEAR(coin.Position.x, 100, 4) << "half way after half a second";
    Frames(40);
    EXPECT_NEAR(coin.Position.x, 300, 1);
    EXPECT_TRUE(coin.ActiveSelf());
    // After 70 frames the coin has arrived and is still visible. By 130 it is hidden and back at
    // its start, ready to be shown again.
    Frames(60);
    EXPECT_FALSE(coin.ActiveSelf());
    EXPECT_EQ(coin.Position, glm::vec2(-100, 100));
}

TEST_F(EffectsTest, AFadeGoesOnAfterItsObjectIsShownAgain) {
    Object& scene = Scene();
    Object& glow = scene.AddChild("Glow");
    glow.SetActive(false);
    auto& image = glow.Add<Image>();
    image.Tint.A = 0;
    glow.Add<FadeEffect>().image = image;
    glow.SetActive(true);
    Frames(20);
    EXPECT_GT(image.Tint.A, 0.5f);
    // Hiding an object could end an effect that is under way, so the tint must still change after
    // it is shown again.
    glow.SetActive(false);
    glow.SetActive(true);
    const float before = image.Tint.A;
    Frames(60);
    EXPECT_NE(image.Tint.A, before);
}

TEST_F(EffectsTest, TurningEffectsTurnCounterClockwise) {
    Object& scene = Scene();
    Object& sun = scene.AddChild("Sun");
    sun.Add<AmbientRotation>();
    Object& coin = scene.AddChild("Coin");
    coin.Add<Rotate_the_object>().Rotation_Y = 90;
    Object& download = scene.AddChild("Download");
    download.Add<RotateDownloadIcon>();
    // One second in all, so the expected angles are also the speeds: 5 a second for the sun and
    // 100 for the icon. The coin's turn by 90 appears as a width of cos 90 = 0 with the height
    // unchanged.
    Frames(60);
    EXPECT_NEAR(sun.Rotation, -5, 0.1f);
    EXPECT_NEAR(download.Rotation, -100, 0.1f);
    EXPECT_NEAR(coin.Scale.x, 0, 0.05f) << "a quarter turn shows the coin edge on";
    EXPECT_FLOAT_EQ(coin.Scale.y, 1);
}

}  // namespace
}  // namespace Quimbel
