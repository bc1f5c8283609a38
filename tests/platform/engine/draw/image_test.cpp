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

}  // namespace
}  // namespace Quimbel
