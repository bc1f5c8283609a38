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
    Frames(24);
    EXPECT_EQ(shown(), 2);
    Frames(24);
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
    EXPECT_NEAR(coin.Position.x, 100, 4) << "half way after half a second";
    Frames(40);
    EXPECT_NEAR(coin.Position.x, 300, 1);
    EXPECT_TRUE(coin.ActiveSelf());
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
    Frames(60);
    EXPECT_NEAR(sun.Rotation, -5, 0.1f);
    EXPECT_NEAR(download.Rotation, -100, 0.1f);
    EXPECT_NEAR(coin.Scale.x, 0, 0.05f) << "a quarter turn shows the coin edge on";
    EXPECT_FLOAT_EQ(coin.Scale.y, 1);
}

}  // namespace
}  // namespace Quimbel
