/*
 * Plays animations on a one-armed skeleton and checks tracks, queues, events and the replacement
 * of skeleton data. Each test adds a `SkeletonAnimation` to a scene object, gives it data from
 * `ArmSkeleton`, starts clips on track 0 and steps time with `Frames`. The expected poses rest on
 * sixty frames to the second.
 */
#include "platform/engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

// A skeleton of one arm: "start" raises it over a second, "animation" swings it for ever (half a
// second a swing), "idle" holds it still.
SkeletonDataRef ArmSkeleton(std::vector<std::string>* events = nullptr) {
    auto data = std::make_shared<SkeletonData>();
    data->Bones = [](Object& root) { root.AddChild("Arm").Size = {1, 1}; };
    Clip start{"start", false, 0, {{"Arm", Channel::Y, Curve::Between(0, -10, 1)}}};
    Clip swing{"animation", true, 0, {{"Arm", Channel::Rotation, Curve::Between(0, 90, 0.5f)}}};
    // The event is attached before the list below copies `swing`. The callback keeps the bare
    // pointer, so the vector must outlive the skeleton's playing.
    if (events) swing.On(0.25f, [events] { events->push_back("swing"); });
    data->Animations = {start, swing, {"idle", true, 1, {{"Arm", Channel::Rotation, Curve::Constant(0)}}}};
    return data;
}

using SkeletonTest = Testing::EngineTest;

TEST_F(SkeletonTest, AQueuedAnimationFollowsTheOneBeforeItOnItsTrack) {
    Object& scene = Scene();
    auto& skeleton = scene.AddChild("Button").Add<SkeletonAnimation>();
    skeleton.SetSkeletonData(ArmSkeleton());
    Object& arm = *skeleton.GetObject().Find("Skeleton/Arm");
    ASSERT_TRUE(skeleton.SetAnimation(0, "start", false));
    ASSERT_TRUE(skeleton.AddAnimation(0, "animation", true));
    // Half of the one-second raise gives -5; the tolerance is a little more than one frame's
    // travel of 10 / 60.
    Frames(30);
    EXPECT_EQ(skeleton.Current(0)->Name(), "start");
    EXPECT_NEAR(arm.Position.y, -5, 0.2f);
    // Frame 61 is just past the end of "start". The swing drives only rotation, so nothing moves
    // the arm's height back.
    Frames(31);
    EXPECT_EQ(skeleton.Current(0)->Name(), "animation");
    EXPECT_FLOAT_EQ(arm.Position.y, -10) << "the pose of the finished one stays";

    // Queued after a looping entry, the next waits for the end of the loop under way.
    skeleton.AddAnimation(0, "idle", true);
    // The swing began near frame 60 and loops every 30 frames. Frame 71 is still inside its first
    // loop, while frame 96 is past the loop's end near 90.
    Frames(10);
    EXPECT_EQ(skeleton.Current(0)->Name(), "animation");
    Frames(25);
    EXPECT_EQ(skeleton.Current(0)->Name(), "idle");
}

TEST_F(SkeletonTest, EventsFireOncePerLoopAndCompletionIsReported) {
    Object& scene = Scene();
    std::vector<std::string> events, completed;
    auto& skeleton = scene.AddChild("Button").Add<SkeletonAnimation>();
    skeleton.SetSkeletonData(ArmSkeleton(&events));
    skeleton.Completed.Add([&](const std::string& name) { completed.push_back(name); });
    skeleton.SetAnimation(0, "animation", true);
    EXPECT_FALSE(skeleton.Current(0)->IsComplete());
    // Loops end near frames 30 and 60, and events fall near 15 and 45; the next would come near
    // 75.
    Frames(62);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(completed, (std::vector<std::string>{"animation", "animation"}));
    // A looping entry counts as complete once it has been through a loop, even though it plays on.
    EXPECT_TRUE(skeleton.Current(0)->IsComplete());
}

TEST_F(SkeletonTest, UnknownNamesChangeNothingAndNewDataReplacesTheTree) {
    Object& scene = Scene();
    auto& skeleton = scene.AddChild("Button").Add<SkeletonAnimation>();
    skeleton.SetSkeletonData(ArmSkeleton());
    EXPECT_TRUE(skeleton.HasAnimation("start"));
    EXPECT_FALSE(skeleton.HasAnimation("jump"));
    skeleton.SetAnimation(0, "idle", true);
    EXPECT_EQ(skeleton.SetAnimation(0, "jump", false), nullptr);
    EXPECT_EQ(skeleton.Current(0)->Name(), "idle");

    auto bare = std::make_shared<SkeletonData>();
    bare->Name = "Other";
    bare->Bones = [](Object& root) { root.AddChild("Leg"); };
    skeleton.SetSkeletonData(bare);
    Frames();
    // New data also empties the track, since the clip that was playing belonged to the old data.
    EXPECT_EQ(skeleton.Current(0), nullptr);
    EXPECT_EQ(skeleton.GetObject().Find("Skeleton"), nullptr);
    EXPECT_NE(skeleton.GetObject().Find("Other/Leg"), nullptr);
    EXPECT_FALSE(skeleton.HasAnimation("start"));
}

}  // namespace
}  // namespace Quimbel
