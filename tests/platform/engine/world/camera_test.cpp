/*
 * These tests pin down how positions travel between world, viewport and screen, and which camera
 * applies to an object. WorldScene gives a named scene its own camera; the tests then place
 * objects, run a frame and compare where they land on a screen of 1280 by 720 pixels. Scenes
 * without a camera, and canvases inside world scenes, are laid out in screen pixels instead.
 */
#include "platform/engine/world/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/objects/placement.h"
#include "platform/engine/world/screen.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

class CameraTest : public Testing::EngineTest {
protected:
    Object& WorldScene(const std::string& name, float size) {
        Object& scene = Scene(name);
        auto& camera = scene.Add<Camera>();
        // The orthographic size is half the visible height in world units, so 5 shows 10 units
        // from bottom to top.
        camera.OrthographicSize = size;
        return scene;
    }
};

TEST_F(CameraTest, AWorldPointShowsWhereTheCameraPutsIt) {
    Object& scene = WorldScene("Machine", 5);
    auto& camera = *scene.Get<Camera>();
    Object& reel = scene.AddChild("Reel");
    reel.Position = {2, 1};
    reel.Size = {1, 1};
    Frames();
    // 720 pixels show 10 world units: 72 pixels a unit, the origin in the middle.
    EXPECT_EQ(PivotOnScreen(reel), glm::vec2(640 + 144, 360 + 72));
    EXPECT_EQ(camera.WorldToScreen({2, 1}), PivotOnScreen(reel));

    // Halving the size shows 5 units over 720 pixels, which is 144 pixels a unit. A point 144
    // pixels right of the middle is therefore one unit right of the camera, at (3, 1).
    camera.OrthographicSize = 2.5f;
    camera.Position = {2, 1};
    Frames();
    EXPECT_EQ(PivotOnScreen(reel), glm::vec2(640, 360)) << "the camera looks at the reel";
    EXPECT_FLOAT_EQ(Painter::PixelScale(reel).y, 144) << "and shows a world unit twice as large";
    EXPECT_EQ(camera.ScreenToWorld({640 + 144, 360}), glm::vec2(3, 1));
    // Viewport coordinates run from 0 to 1, so (1, 1) is the corner half a view away from the
    // camera's position.
    EXPECT_EQ(camera.ViewportToWorld({1, 1}), glm::vec2(2, 1) + camera.ViewSize() * 0.5f);
}

TEST_F(CameraTest, ACanvasOfAWorldSceneStaysInScreenSpace) {
    Object& scene = WorldScene("Machine", 5);
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Stretch = Insets{};
    Object& bar = canvas.AddChild("Bar");
    bar.Size = {100, 50};
    Frames();
    EXPECT_EQ(canvas.Size, engine->ScreenSize());
    EXPECT_EQ(PivotOnScreen(bar), glm::vec2(640, 360));
    // The canvas cuts its children off from the scene's camera, although the scene itself still
    // has one.
    EXPECT_EQ(Camera::Of(bar), nullptr);
    EXPECT_EQ(Camera::Of(scene), scene.Get<Camera>());
}

TEST_F(CameraTest, TheMainCameraIsTheNewestSceneCameraTaggedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Object& first = WorldScene("First", 5);
    Object& second = WorldScene("Second", 5);
    EXPECT_EQ(Camera::Main(), second.Get<Camera>());
    // Cameras count as main unless told otherwise; clearing the flag on the newest hands the role
    // to the one before it.
    second.Get<Camera>()->IsMain = false;
    EXPECT_EQ(Camera::Main(), first.Get<Camera>());
}

TEST_F(CameraTest, StretchSpansAPartOfTheParentAndTheDesktopIsAllSafe) {
    Object& scene = Scene();
    Object& right = scene.AddChild("Right");
    right.Stretch = Insets{.Left = 10};
    // The left edge starts at half of 1280, and the inset of 10 moves it to 650, which leaves a
    // width of 630.
    right.StretchMin = {0.5f, 0};
    Frames();
    EXPECT_EQ(right.Size, glm::vec2(630, 720));
    EXPECT_EQ(right.ToWorld({0, 0}), glm::vec2(650, 0));

    graphics.Pixels = {1000, 1400};
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1000, 1400}));
}

}  // namespace
}  // namespace Quimbel
