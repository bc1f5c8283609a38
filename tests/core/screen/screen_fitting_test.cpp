/*
 * Checks how scenes are fitted to the screen: the device class taken from its proportion, the
 * camera's size, the scale and place of sprites and containers, the border between panels and the
 * safe area. graphics.Pixels plays the screen and has to be set before the component under test
 * measures it. Some results travel through shared state, such as the static factors of
 * CameraSizeController, which BackgroundController takes over, and the device simulated by
 * AP_SafeArea. Changing the pixels and stepping a frame shows which components fit themselves
 * again.
 */
#include <gtest/gtest.h>

#include "core/bus/events_manager.h"
#include "core/screen/ap_safe_area.h"
#include "core/screen/camera_size_controller.h"
#include "core/screen/game_object_scaler.h"
#include "core/screen/screen_ratio_helper.h"
#include "core/screen/sprite_scaler.h"
#include "core/screen/ui_manager.h"
#include "platform/engine/base/enum_name.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

class ScreenFittingTest : public Testing::EngineTest {
protected:
    // A machine scene: a world under a camera, built inactive and shown as a loaded scene is.
    Object& Machine(glm::ivec2 pixels, const std::function<void(Object&)>& build = {}) {
        // Set before the load, so components measure this screen when they start.
        graphics.Pixels = pixels;
        // The registered builder holds its own copy of build, which runs while the frames below
        // are stepped. Locals that build captures by reference are therefore filled once Machine
        // returns.
        engine->GetScenes().Register("Machine", [build](Object& root) {
            root.Add<Camera>();
            if (build) build(root);
        });
        auto load = engine->GetScenes().Load("Machine", LoadMode::Additive);
        Frames(2);  // loaded at the end of the first, started in the second
        return *load->Scene;
    }
};

TEST_F(ScreenFittingTest, TheScreensProportionGivesItsDeviceClass) {
    struct Case {
        glm::ivec2 Pixels;
        DeviceTypes Expected;
    };
    // Long side over short side: 1.33 and 1.4 are tablets, 1.6 to 1.8 phones, 2.0 and 2.09
    // OnePluse, 2.11 and 2.17 iPhoneX, so the cases lie on both sides of each border. An upright
    // 1125x2436 counts as if it lay on its side, and 0x0 has no proportion at all.
    for (const Case& each :
         {Case{{1400, 1000}, DeviceTypes::Tablet}, Case{{1800, 1000}, DeviceTypes::Phone},
          Case{{2048, 1536}, DeviceTypes::Tablet}, Case{{1280, 800}, DeviceTypes::Phone},
          Case{{1920, 1080}, DeviceTypes::Phone}, Case{{2160, 1080}, DeviceTypes::OnePluse},
          Case{{2256, 1080}, DeviceTypes::OnePluse}, Case{{2280, 1080}, DeviceTypes::iPhoneX},
          Case{{1125, 2436}, DeviceTypes::iPhoneX}, Case{{0, 0}, DeviceTypes::Unknown}}) {
        graphics.Pixels = each.Pixels;
        EXPECT_EQ(EnumName(ScreenRatioHelper::GetScreenRatio()), EnumName(each.Expected))
            << each.Pixels.x << "x" << each.Pixels.y;
    }
    graphics.Pixels = {1125, 2436};
    // Called for what it leaves in resolution(), not for its result.
    ScreenRatioHelper::GetScreenRatio();
    EXPECT_EQ(ScreenRatioHelper::resolution(), glm::vec2(2436, 1125)) << "long side first";
}

TEST_F(ScreenFittingTest, TheCameraSizeGrowsWithTheDistanceFromSixteenByNine) {
    struct Case {
        glm::ivec2 Pixels;
        float Size, Background;
    };
    // The factor is the larger proportion over the smaller. 2048x1536 is 4:3, and 16/9 over 4/3 is
    // 1.3333, times 5 is 6.6667. 2340x1080 is 2.1667, which over 16/9 is 1.21875, times 5 is
    // 6.09375. At 16:9 the size stays 5.
    for (const Case& each : {Case{{1920, 1080}, 5, 1}, Case{{2048, 1536}, 6.6666665f, 1.3333334f},
                             Case{{2340, 1080}, 6.09375f, 1.21875f}}) {
        graphics.Pixels = each.Pixels;
        Object& scene = Scene("Machine" + std::to_string(each.Pixels.x));
        auto& camera = scene.Add<Camera>();
        // Added after the camera that it resizes. The size is checked with no frame stepped, so it
        // must be set as the component is added.
        scene.Add<CameraSizeController>();
        EXPECT_FLOAT_EQ(camera.OrthographicSize, each.Size) << each.Pixels.x;
        EXPECT_FLOAT_EQ(CameraSizeController::ScaleFactor(), each.Size);
        EXPECT_FLOAT_EQ(CameraSizeController::BackgroungScaleFactor(), each.Background);
        // Takes its scale from the static factor that the controller has just set, so it is added
        // after it.
        auto& background = scene.AddChild("Background").Add<BackgroundController>();
        Frames();
        EXPECT_EQ(background.GetObject().Scale, glm::vec2(each.Background, each.Background));
    }
}

TEST_F(ScreenFittingTest, FreeSpinsZoomInAndOutInHalfASecond) {
    Object& machine = Machine({1920, 1080}, [](Object& root) { root.Add<CameraSizeController>(); });
    auto& camera = *machine.Get<Camera>();
    EventsManager::Instance().Publish(FreeSpinPayload({1, -2}, 3.4f, true));
    // Half of the 30 frames that make half a second: the size is midway from 5 to 3.4, which is
    // 4.2, and x is midway from 0 to 1.
    Frames(15);
    EXPECT_NEAR(camera.OrthographicSize, 4.2f, 0.01f);
    EXPECT_NEAR(camera.Position.x, 0.5f, 0.01f);
    // One frame more than the zoom needs, so the end values are exact.
    Frames(16);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 3.4f);
    EXPECT_EQ(camera.Position, glm::vec2(1, -2));

    // A zoom out starts from the payload's target, wherever the camera is.
    camera.OrthographicSize = 9;
    EventsManager::Instance().Publish(FreeSpinPayload({1, -2}, 3.4f, false));
    Frames(1);
    // One frame of 30 from 3.4 towards 5 gives about 3.45. Had the zoom started from the camera's
    // 9, it would be near 8.87.
    EXPECT_LT(camera.OrthographicSize, 3.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 5);
    EXPECT_EQ(camera.Position, glm::vec2(0, 0));
}

TEST_F(ScreenFittingTest, AFullScreenPictureOverfillsTheViewOutsideAPreloader) {
    SpriteScaler *plain = nullptr, *preloader = nullptr;
    Machine({1280, 720}, [&](Object& root) {
        // The two pictures differ only in their parent's name, which the scaler goes by. The first
        // pass fills plain and the second preloader.
        for (const char* parent : {"Backdrop", "MachinePreLoader"}) {
            Object& picture = root.AddChild(parent).AddChild("Picture");
            picture.Size = {10, 10};
            picture.Add<Image>();
            auto& scaler = picture.Add<SpriteScaler>();
            scaler.FitToScreenWidth = scaler.FitToScreenHeight = true;
            (plain ? preloader : plain) = &scaler;
        }
    });
    // The camera's size of 5 is half the view's height, so the view is 10 units high and 10/720 x
    // 1280 = 17.78 wide.
    const float viewWidth = 2 * 5.0f / 720 * 1280;
    // Taking 1.2 off the picture's 10 units makes the scale larger: 17.78/8.8 = 2.02, where an
    // exact fit, as in the preloader, is 1.78.
    EXPECT_FLOAT_EQ(plain->GetObject().Scale.x, viewWidth / (10 - 1.2f));
    EXPECT_FLOAT_EQ(plain->GetObject().Scale.y, 10 / (10 - 1.2f));
    EXPECT_FLOAT_EQ(preloader->GetObject().Scale.x, viewWidth / 10);

    // The view is now 13.33 units wide, so the scale drops to 1.33.
    graphics.Pixels = {1000, 750};
    Frames();
    EXPECT_FLOAT_EQ(preloader->GetObject().Scale.x, 2 * 5.0f / 750 * 1000 / 10) << "fitted again";
}

TEST_F(ScreenFittingTest, MachineContainersTakeTheirScaleAndPlaceByDeviceClass) {
    Object* bar = nullptr;
    Object* header = nullptr;
    Machine({2280, 1080}, [&](Object& root) {
        // Added before the scalers, one of which could hide it when it starts.
        header = &root.AddChild("MachineHeader");
        bar = &root.AddChild("BottomBarContainer");
        bar->Add<GameObjectScaler>().IsEliminationMachine = true;
        auto& reels = root.AddChild("ReelsContainer").Add<GameObjectScaler>();
        // With both flags set, the video one decides the place: the reels stay at the origin.
        reels.IsVideoMachine = reels.IsEliminationMachine = true;
    });
    // Both axes share the factor 0.74 but not the other one, so the bar is stretched slightly:
    // 0.888 across and 0.9028 up.
    EXPECT_FLOAT_EQ(bar->Scale.x, 1.2f * 0.74f);
    EXPECT_FLOAT_EQ(bar->Scale.y, 1.22f * 0.74f);
    const Camera& camera = *Camera::Main();
    EXPECT_EQ(bar->Position, camera.ScreenToWorld({2280, 1080})) << "at the bottom right";
    EXPECT_TRUE(header->ActiveSelf()) << "an elimination machine keeps its header";
    EXPECT_EQ(bar->Parent()->Find("ReelsContainer")->Position, glm::vec2(0, 0))
        << "a video machine's reels stay";

    Object* wheel = nullptr;
    Object& tablet = Scene("Tablet");
    graphics.Pixels = {2048, 1536};
    tablet.Add<Camera>();
    Object& otherHeader = tablet.AddChild("MachineHeader");
    wheel = &tablet.AddChild("DailyWheel");
    wheel->Add<GameObjectScaler>();
    Frames();
    EXPECT_EQ(wheel->Position.x, 1.2f);
    EXPECT_EQ(wheel->Scale, glm::vec2(1, 1));
    EXPECT_TRUE(otherHeader.ActiveSelf()) << "tablets keep the header";

    graphics.Pixels = {1920, 1080};
    Object& phone = Scene("Phone");
    phone.Add<Camera>();
    Object& phoneHeader = phone.AddChild("MachineHeader");
    // Neither flag is set, so on a phone nothing keeps the header.
    phone.AddChild("SocialButtons").Add<GameObjectScaler>();
    Frames();
    EXPECT_FALSE(phoneHeader.ActiveSelf()) << "phones make room by hiding it";
    // Screen y grows downwards, so {0, 1080} is the bottom left corner.
    EXPECT_EQ(phone.Find("SocialButtons")->Position, Camera::Main()->ScreenToWorld({0, 1080}));
}

TEST_F(ScreenFittingTest, TheBorderBetweenTwoPanelsMovesRightOnLongScreens) {
    // The shift goes by device class: iPhoneX, tablet and phone, in this order.
    for (const auto& [pixels, moved] : {std::pair{glm::ivec2(2280, 1080), 262.0f},
                                        {glm::ivec2(2048, 1536), 6.0f},
                                        {glm::ivec2(1920, 1080), 0.0f}}) {
        graphics.Pixels = pixels;
        Object& scene = Scene("Lobby" + std::to_string(pixels.x));
        Object& left = scene.AddChild("Left");
        // The panels fill the left and the right half and meet in the middle until the manager
        // moves the border.
        left.Stretch = Insets{};
        left.StretchMax = {0.5f, 1};
        Object& right = scene.AddChild("Right");
        right.Stretch = Insets{};
        right.StretchMin = {0.5f, 0};
        auto& manager = scene.AddChild("UIManager").Add<UIManager>();
        manager.leftPanel = left;
        manager.rightPanel = right;
        Frames(2);
        const float half = engine->ScreenSize().x / 2;
        EXPECT_FLOAT_EQ(left.Size.x, half + moved) << pixels.x;
        // The right panel's left edge, brought to the units of ScreenSize. It must equal the left
        // panel's width, so the panels neither overlap nor leave a gap.
        EXPECT_FLOAT_EQ(right.ToWorld({0, 0}).x / engine->PixelsPerUnit(), half + moved) << pixels.x;
    }
}

TEST_F(ScreenFittingTest, APanelFollowsTheSafeAreaAndAgainAfterARotation) {
    // Shared by all safe areas, so it is set before the panel wakes.
    AP_SafeArea::Sim() = AP_SafeArea::SimDevice::iPhoneX;
    graphics.Pixels = {2436, 1125};
    Object& scene = Scene();
    Object& panel = scene.AddChild("TopBar");
    // Inactive while it is set up; otherwise the component could fit the panel before m_ConformY
    // is cleared.
    panel.SetActive(false);
    panel.Add<AP_SafeArea>().m_ConformY = false;
    panel.SetActive(true);
    // Of 2436 pixels this is 132 on the left, and the safe width of 0.89162564 is 2172, which
    // leaves 132 on the right.
    EXPECT_FLOAT_EQ(panel.StretchMin.x, 0.054187194f);
    EXPECT_FLOAT_EQ(panel.StretchMax.x, 0.054187194f + 0.89162564f);
    EXPECT_EQ(panel.StretchMin.y, 0) << "the height stays whole";
    EXPECT_EQ(panel.StretchMax.y, 1);

    graphics.Pixels = {1125, 2436};
    Frames();
    EXPECT_EQ(panel.StretchMin.x, 0) << "held upright the sides are clear";
    EXPECT_FLOAT_EQ(panel.StretchMax.x, 1);
}

TEST_F(ScreenFittingTest, AWorldObjectSpreadsItsChildrenAsIfScaledToTheSafeArea) {
    AP_SafeArea::Sim() = AP_SafeArea::SimDevice::Pixel3XL_LSR;
    Object* group = nullptr;
    Machine({2000, 1000}, [&](Object& root) {
        group = &root.AddChild("Buttons");
        group->Size = {4, 2};
        group->AddChild("Spin").Position = {2, 1};
        group->AddChild("Bet").Position = {-2, 0};
        // No need to switch the object off here, because Machine builds its scene inactive.
        group->Add<AP_SafeArea>().m_ConformY = false;
    });
    EXPECT_EQ(group->Scale, glm::vec2(1, 1)) << "the object keeps its scale";
    // The children's x is multiplied by the safe share of the width, 2 x 0.94222975 = 1.884, while
    // y stays 1 because the height does not conform.
    EXPECT_FLOAT_EQ(group->Find("Spin")->Position.x, 2 * 0.94222975f);
    EXPECT_FLOAT_EQ(group->Find("Spin")->Position.y, 1);
    EXPECT_FLOAT_EQ(group->Find("Bet")->Position.x, -2 * 0.94222975f);
    // Each fit must start from the original places; a second one applied to the first's result
    // would give 1.776.
    Frames(3);
    EXPECT_FLOAT_EQ(group->Find("Spin")->Position.x, 2 * 0.94222975f) << "fits do not add up";
}

}  // namespace
}  // namespace Quimbel
