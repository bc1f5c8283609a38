#include <gtest/gtest.h>

#include "platform/engine/draw/image.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

using ImageRaster = Testing::EngineTest;

// A slow pulse moves its picture by a whole pixel only every few frames, and holds at its turns: it is
// drawn stretched from the one raster until its size has rested.
TEST_F(ImageRaster, ASlowPulseStretchesItsRasterAndASizeAtRestRasterisesOnce) {
    Object& glow = Scene().AddChild("Glow");
    glow.Size = {100, 100};
    glow.Add<Image>(Sprite::Document("<svg/>"));
    Frames();
    ASSERT_EQ(graphics.Pictures, 1);
    const int steps[] = {0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1};
    for (int pulse = 0; pulse < 4; ++pulse) {
        for (int step : steps) {
            glow.Size += glm::vec2(step, step) * (pulse % 2 ? -1.0f : 1.0f);
            Frames();
        }
    }
    EXPECT_EQ(graphics.Pictures, 1) << "a size on the move keeps the raster it has";

    glow.Size = {130, 130};
    Frames(SizeWatch::RestFrames + 2);
    EXPECT_EQ(graphics.Pictures, 2) << "a size at rest is rasterised anew, once";
}

// A size at rest that the device makes off the frame: the raster it has is drawn stretched until the
// new one is in. A new picture is asked for now.
TEST_F(ImageRaster, ANewSizeKeepsTheOldRasterUntilTheNewIsIn) {
    Object& glow = Scene().AddChild("Glow");
    glow.Size = {100, 100};
    Image& image = glow.Add<Image>(Sprite::Document("<svg/>"));
    graphics.Lagging = true;
    Frames();
    ASSERT_EQ(graphics.LastDrawn, glm::ivec2(100, 100));
    glow.Size = {130, 130};
    Frames(SizeWatch::RestFrames + 1);
    EXPECT_EQ(graphics.LastDrawn, glm::ivec2(100, 100)) << "moving, then asked for at rest";
    EXPECT_EQ(graphics.Pictures, 1);
    Frames();
    EXPECT_EQ(graphics.LastDrawn, glm::ivec2(130, 130));
    EXPECT_EQ(graphics.Pictures, 2);

    image.Picture = Sprite::Document("<svg id='other'/>");
    Frames();
    EXPECT_EQ(graphics.Pictures, 3);
    EXPECT_EQ(graphics.Draws, SizeWatch::RestFrames + 4) << "drawn in every frame";

    // A download is no worse for coming a frame later than it did; the picture shown stays until it
    // is in, but one shown again after a while does not show its old picture.
    image.Picture = Sprite::Downloaded(std::make_shared<const std::string>("bytes"), {50, 50}, 100);
    Frames();
    EXPECT_EQ(graphics.Pictures, 3) << "asked for soon";
    EXPECT_EQ(graphics.Draws, SizeWatch::RestFrames + 5);
    Frames();
    EXPECT_EQ(graphics.Pictures, 4);
    EXPECT_EQ(graphics.LastDrawn, glm::ivec2(130, 130));

    glow.SetActive(false);
    Frames();
    image.Picture = Sprite::Downloaded(std::make_shared<const std::string>("other bytes"), {50, 50}, 100);
    glow.SetActive(true);
    graphics.Draws = 0;
    Frames();
    EXPECT_EQ(graphics.Draws, 0);
    Frames();
    EXPECT_EQ(graphics.Draws, 1);
}

}  // namespace
}  // namespace Quimbel
