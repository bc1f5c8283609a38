/*
 * Presses four kinds of button with simulated taps, holds and drags and counts the clicks and
 * holds that come out. The fixture registers a small scene with its own camera, loads it over the
 * start-up screen and steps until it is there; each button's callbacks then add to a counter under
 * its name. The generic click sounds are collected from the event bus, which shows whether a press
 * was answered loudly or quietly. Some tests then disable buttons or put up a dialog to see which
 * presses still count.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/bus/events_manager.h"
#include "core/dialogs/base_dialog.h"
#include "core/widgets/btn_handler.h"
#include "core/widgets/mesh_btn_handler.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/world/camera.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

SpriteRef Look(const char* colour) {
    return Sprite::Document(
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' "
                    "fill='{}'/></svg>",
                    colour));
}

// Three separate pictures, so that a test can tell which look a button wears by comparing the
// references.
SpriteRef Normal = Look("#0a0"), Pressed = Look("#070"), Highlight = Look("#0f0");

// Builds a skeleton with one part, Face, which the curves address by name. Both variants have the
// looping "animation" and "idle"; only the one with an intro also has "start", which plays once
// for half a second.
SkeletonDataRef ButtonSkeleton(bool intro) {
    auto data = std::make_shared<SkeletonData>();
    data->Bones = [](Object& root) { root.AddChild("Face").Size = {1, 1}; };
    if (intro)
        data->Animations.push_back(
            {"start", false, 0.5f, {{"Face", Channel::Scale, Curve::Between(0, 1, 0.5f)}}});
    for (const char* name : {"animation", "idle"})
        data->Animations.push_back(
            {name, true, 0.5f, {{"Face", Channel::Rotation, Curve::Between(0, 10, 0.5f)}}});
    return data;
}

// A machine-like world of four buttons, over the start-up screen, and a dialog that never finishes
// loading: while it loads the tint lets the pointer through, but a dialog is showing.
class ButtonsJourney : public Testing::JourneyTest {
protected:
    struct Counts {
        int Clicks = 0, Holds = 0;
    };

    ButtonsJourney() {
        Scenes& scenes = journey->GetEngine().GetScenes();
        scenes.RegisterTemplate("TestScreenDialog", [](Object& root) { root.Add<BaseDialog<>>(); });
        // Build runs when the scene loads, not here, so the button pointers are set only after the
        // load and the steps that follow.
        scenes.Register("Bench", [this](Object& root) { Build(root); });
        scenes.Load("Bench", LoadMode::Additive);
        journey->Step(2);
        EventsManager::Instance().Subscribe<bool>("SoundManager/PlayGenericClick",
                                                  [this](bool loud) { clicks.push_back(loud); });
    }

    template <class T>
    T& Button(Object& root, const std::string& name, glm::vec2 at) {
        Object& object = root.AddChild(name);
        object.Position = at;
        object.Size = {2, 1};
        auto& button = object.Add<T>();
        // The callbacks keep this reference. That holds because a std::map leaves its elements in
        // place when further buttons are added.
        Counts& counts = counted[name];
        button.OnClick.Add([&counts] { ++counts.Clicks; });
        button.OnHoldClick.Add([&counts] { ++counts.Holds; });
        return button;
    }

    void Build(Object& root) {
        root.Layer = 10;
        root.Add<Camera>();
        Object& spin = Button<BtnHandler>(root, "Spin", {-4, 0}).GetObject();
        spin.Add<Image>(Normal);
        sprite = spin.Get<BtnHandler>();
        sprite->Normal = Normal;
        sprite->Pressed = Pressed;
        sprite->Highlight = Highlight;
        mesh = &Button<MeshBtnHandler>(root, "Bet", {-1, 0});
        mesh->GetObject().Add<SkeletonAnimation>().SetSkeletonData(ButtonSkeleton(true));
        screen = &Button<ScreenButton>(root, "Tap", {2, 0});
        target = &Button<TargetButton>(root, "Pick", {5, 0});
        target->GetObject().Add<SkeletonAnimation>().SetSkeletonData(ButtonSkeleton(false));
    }

    void ShowLoadingDialog() {
        MakeDialog<BaseDialogData>(DialogViewType::TestScreen, Priority::Normal, DialogType::UI)->Show();
        journey->Step(2);
    }

    // Set by Build. The objects of the Bench scene own these components, so the pointers last only
    // as long as that scene.
    BtnHandler* sprite;
    MeshBtnHandler* mesh;
    ScreenButton* screen;
    TargetButton* target;
    std::map<std::string, Counts> counted;
    std::vector<bool> clicks;  // the generic clicks asked for: loud or quiet
};

TEST_F(ButtonsJourney, AHoldFiresOnceAndTakesThePlaceOfTheClick) {
    for (const char* name : {"Spin", "Bet"}) {
        // The hold callback must fire once however long the press lasts, and the release that ends
        // it must not count as a click. The tap afterwards shows that the button has not stayed in
        // its held state.
        journey->Hold(std::string("Bench/") + name, 2.5f);
        EXPECT_EQ(counted[name].Holds, 1) << name;
        EXPECT_EQ(counted[name].Clicks, 0) << name;
        journey->Tap(std::string("Bench/") + name);
        EXPECT_EQ(counted[name].Holds, 1) << name;
        EXPECT_EQ(counted[name].Clicks, 1) << name;
    }
    EXPECT_EQ(sprite->GetObject().Get<Image>()->Picture, Normal) << "the look is back to normal";
}

TEST_F(ButtonsJourney, AReleaseAwayFromTheButtonStillClicksButNeverHolds) {
    journey->Drag("Bench/Spin", {0, 300}, 150);
    EXPECT_EQ(counted["Spin"].Clicks, 1);
    EXPECT_EQ(counted["Spin"].Holds, 0) << "leaving the button ended the press";
}

TEST_F(ButtonsJourney, ADisabledButtonPlaysAQuietClick) {
    sprite->SetEnabledBtn(false);
    mesh->SetEnabledBtn(false);
    // Build assigns no picture for the disabled state, so the button falls back to the normal one.
    EXPECT_EQ(sprite->GetObject().Get<Image>()->Picture, Normal) << "no disabled look: the normal one";
    journey->Tap("Bench/Spin");
    journey->Tap("Bench/Bet");
    EXPECT_EQ(counted["Spin"].Clicks + counted["Bet"].Clicks, 0);
    // One quiet click for each of the two taps; the value false marks them as quiet.
    EXPECT_EQ(clicks, (std::vector<bool>{false, false}));
}

TEST_F(ButtonsJourney, WhileADialogShowsOnlyTheScreenWideButtonsTakeAnyRelease) {
    // Pick completes a hold before the dialog appears. Its last accepted press is then already
    // used up, so the release under the dialog has nothing to turn into a click.
    journey->Hold("Bench/Pick", 1.5f);
    ASSERT_EQ(counted["Pick"].Holds, 1);
    ShowLoadingDialog();
    // The taps reach the buttons because the tint lets the pointer through; what holds back Spin
    // and Bet is that a dialog is showing.
    for (const char* name : {"Spin", "Bet", "Tap", "Pick"}) journey->Tap(std::string("Bench/") + name);
    EXPECT_EQ(counted["Spin"].Clicks, 0);
    EXPECT_EQ(counted["Bet"].Clicks, 0);
    EXPECT_EQ(counted["Tap"].Clicks, 1);
    EXPECT_EQ(counted["Pick"].Clicks, 0) << "its last accepted press ended with a hold";
}

TEST_F(ButtonsJourney, SkeletonButtonsPlayTheirIntroAndTheirClick) {
    auto& skeleton = *mesh->SkeletonAnimator;
    EXPECT_EQ(skeleton.Current(0)->Name(), "start");
    // Just over the half second of "start", after which the looping "animation" takes its place.
    journey->Wait(0.6f);
    EXPECT_EQ(skeleton.Current(0)->Name(), "animation");
    EXPECT_TRUE(skeleton.Current(0)->Loop);
    journey->Tap("Bench/Bet");
    journey->Wait(0.5f);
    EXPECT_FALSE(skeleton.Current(0)->Loop) << "the click plays the animation once more";

    auto& pick = *target->spineAnimation;
    // This skeleton was built without "start", so nothing plays until onEnable is called, and then
    // it is "idle".
    EXPECT_EQ(pick.Current(0), nullptr) << "no intro without a start animation";
    target->onEnable();
    journey->Step();
    EXPECT_EQ(pick.Current(0)->Name(), "idle");
}

}  // namespace
}  // namespace Quimbel
