/*
 * Runs two routines side by side in one scene, one with bytes that the graphics device makes into
 * a picture and one with bytes that make none. Holding the device shows that the first stays
 * suspended while the second goes on.
 */
#include <gtest/gtest.h>

#include "core/pictures/image_loader.h"
#include "platform/engine/objects/object.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

// Waits for downloaded bytes to be made into a picture and tells in which frame it went on.
class Decoder final : public Component {
public:
    // Taken by value, so the coroutine keeps its own copy of the bytes while it is suspended.
    Routine Decode(std::string bytes) {
        co_await DecodingPicture(bytes, Picture);
        Done = true;
    }
    TextureRef Picture;
    bool Done = false;
};

using DecodingPictures = Testing::EngineTest;

TEST_F(DecodingPictures, WaitsWhileTheDeviceMakesThePictureAndGoesOnAtOnceWithNone) {
    Object& scene = Scene();
    auto& slow = scene.AddChild("Slow").Add<Decoder>();
    auto& bad = scene.AddChild("Bad").Add<Decoder>();
    graphics.Holding = true;
    slow.StartRoutine(slow.Decode("a picture"));
    bad.StartRoutine(bad.Decode(""));
    Frames(3);
    EXPECT_FALSE(slow.Done) << "held on the device";
    EXPECT_TRUE(bad.Done);
    EXPECT_FALSE(bad.Picture) << "no picture";

    graphics.Holding = false;
    Frames();
    ASSERT_TRUE(slow.Done);
    ASSERT_TRUE(slow.Picture);
    // Nine bytes of text come back as a picture 9 wide and 1 high.
    EXPECT_EQ(slow.Picture->Size, glm::ivec2(9, 1));
}

}  // namespace
}  // namespace Quimbel
