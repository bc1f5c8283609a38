/*
 * Checks that pictures are made ahead of time for scenes and objects not yet seen, so that the
 * frame that shows them makes none. The blank device supplies the evidence through its counters:
 * Pictures for what was made, Draws for what was drawn and Held for requests left pending. Its
 * MakingTakes delay uses up the per-frame budget, and Holding plays a device whose pictures are
 * not in yet. Scenes are loaded without activation, stepped until done, then activated.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/engine/draw/image.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

using namespace std::chrono_literals;

// A scene holding two buttons hidden, at twice their size; only the one that asks for it is prepared.
class HiddenPreparation : public Testing::EngineTest {
protected:
    HiddenPreparation() {
        engine->GetScenes().Register("Machine", [](Object& root) {
            Object& panel = root.AddChild("Panel");
            panel.Size = {200, 100};
            for (const bool prepared : {true, false}) {
                Object& button = panel.AddChild(prepared ? "Stop" : "Other");
                button.Size = {60, 30};
                button.Scale = {2, 2};
                button.Add<Image>(Sprite::Document(prepared ? "<svg id='stop'/>" : "<svg id='other'/>"));
                button.SetActive(false);
                // The one difference in how the two buttons are treated: Stop is made during the
                // load, Other only when it is first shown.
                button.PrepareHidden = prepared;
            }
        });
    }
};

TEST_F(HiddenPreparation, WhatASceneHoldsHiddenToShowLaterIsMadeWithItAtTheSizeShown) {
    auto load = engine->GetScenes().Load("Machine", LoadMode::Additive, false);
    for (int frame = 0; frame < Engine::PrepareFrames && !load->IsDone(); ++frame) Frames();
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(graphics.Pictures, 1);
    load->Activate();
    Frames();
    EXPECT_EQ(graphics.Draws, 0) << "still hidden";

    load->Scene->Find("Panel/Stop")->SetActive(true);
    Frames();
    EXPECT_EQ(graphics.Pictures, 1) << "shown later, it makes nothing";
    // 60 x 30 at scale 2 is 120 x 60 pixels: the prepared picture has the shown size, not the
    // unscaled one.
    EXPECT_EQ(graphics.LastDrawn, glm::ivec2(120, 60));
    load->Scene->Find("Panel/Other")->SetActive(true);
    Frames();
    EXPECT_EQ(graphics.Pictures, 2);
}

// A scene of `count` pictures of their own, loaded to be activated later.
class ScenePreparation : public Testing::EngineTest {
protected:
    SceneLoadHandle LoadHidden(int count) {
        engine->GetScenes().Register("Hidden", [count](Object& root) {
            for (int i = 0; i < count; ++i) {
                Object& picture = root.AddChild(fmt::format("Picture{}", i));
                picture.Size = {40, 40};
                picture.Add<Image>(Sprite::Document(fmt::format("<svg id='{}'/>", i)));
            }
        });
        return engine->GetScenes().Load("Hidden", LoadMode::Additive, false);
    }
    // Frames until the load completes; how many it took.
    int FramesUntilDone(const SceneLoadHandle& load) {
        int frames = 0;
        // The cap lies well past the engine's own limit of PrepareFrames, so an overrun shows up
        // as a count too high.
        while (!load->IsDone() && frames < 2 * Engine::PrepareFrames) {
            Frames();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScenePreparation, AHiddenLoadMakesItsPicturesABudgetAFrameBeforeItCompletes) {
    graphics.MakingTakes = 3ms;
    auto load = LoadHidden(12);
    const int frames = FramesUntilDone(load);
    ASSERT_TRUE(load->Succeeded());
    EXPECT_GT(frames, 2) << "twelve pictures of 3 ms each do not fit in one frame's budget";
    EXPECT_EQ(graphics.Pictures, 12);
    EXPECT_EQ(graphics.Draws, 0) << "nothing of a scene being prepared is drawn";
    EXPECT_FALSE(load->Scene->ActiveSelf()) << "the load's owner activates it";

    load->Activate();
    Frames();
    EXPECT_EQ(graphics.Pictures, 12) << "the frame that first shows the scene makes nothing";
    EXPECT_EQ(graphics.Draws, 12);
}

TEST_F(ScenePreparation, AScenePreparedForTooLongCompletesAnyway) {
    graphics.MakingTakes = 3ms;
    // Four pictures for every frame allowed, 12 ms of making a frame, is more than the budget gets
    // through, so the frame limit ends the load and some pictures are left unmade.
    auto load = LoadHidden(4 * Engine::PrepareFrames);
    const int frames = FramesUntilDone(load);
    EXPECT_TRUE(load->Succeeded());
    EXPECT_LE(frames, Engine::PrepareFrames + 2);
    EXPECT_LT(graphics.Pictures, 4 * Engine::PrepareFrames);
}

// A device that makes pictures off the frame answers none until they are in: the load waits for them,
// and once it has waited its frames out the frame that first shows the scene asks for them now.
TEST_F(ScenePreparation, AHiddenLoadWaitsForWhatItAskedForSoon) {
    graphics.Holding = true;
    auto load = LoadHidden(12);
    Frames(5);
    EXPECT_FALSE(load->IsDone()) << "nothing it asked for is in";
    // Five frames of twelve requests give 60, as a held request costs no making time and all
    // twelve fit in each frame.
    EXPECT_EQ(graphics.Held, 5 * 12) << "each frame asks again";
    graphics.Holding = false;
    EXPECT_EQ(FramesUntilDone(load), 1);
    EXPECT_EQ(graphics.Pictures, 12);

    // The first load was never activated, so the draws counted at the end come from the second one
    // alone.
    graphics.Holding = true;
    graphics.Pictures = 0;
    auto late = LoadHidden(12);
    EXPECT_EQ(FramesUntilDone(late), Engine::PrepareFrames + 1);
    ASSERT_TRUE(late->Succeeded());
    EXPECT_EQ(graphics.Pictures, 0);
    late->Activate();
    // Still holding, yet all twelve are made: the device holds back only what is asked for soon,
    // and a shown scene asks for its pictures now.
    Frames();
    EXPECT_EQ(graphics.Pictures, 12);
    EXPECT_EQ(graphics.Draws, 12);
}

TEST_F(ScenePreparation, ASceneUnloadedWhilePreparedFailsItsLoad) {
    graphics.MakingTakes = 3ms;
    auto load = LoadHidden(12);
    Frames();
    ASSERT_FALSE(load->IsDone());
    engine->GetScenes().Register("Other", [](Object&) {});
    // A single load takes down the scene still being prepared too. Its handle must then end as
    // failed with a null Scene, so that nobody waiting on it keeps a pointer to a destroyed root.
    auto other = engine->GetScenes().Load("Other", LoadMode::Single);
    Frames();
    ASSERT_TRUE(other->Succeeded());
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(load->Scene, nullptr);
    EXPECT_EQ(engine->GetScenes().Loaded(), std::vector<Object*>{other->Scene});
}

// An object to be shown later (a dialog behind a clear tint) is prepared as a hidden scene is.
class ObjectPreparation : public Testing::EngineTest {
protected:
    // Members are initialised in the order they are declared, and veil and panel are each built
    // from the one before, so scene, veil and panel must stay declared in that order.
    ObjectPreparation() : scene(Scene()), veil(scene.AddChild("Veil")), panel(veil.AddChild("Panel")) {
        veil.Alpha = 0;
        for (int i = 0; i < 12; ++i) {
            Object& picture = panel.AddChild(fmt::format("Picture{}", i));
            picture.Size = {40, 40};
            picture.Add<Image>(Sprite::Document(fmt::format("<svg id='{}'/>", i)));
        }
        // Clear by its own alpha, inside the panel. Preparing looks past the veil above the panel
        // but not past this, so the count stays at 12 and not 13.
        Object& faded = panel.AddChild("Faded");
        faded.Alpha = 0;
        faded.Size = {40, 40};
        faded.Add<Image>(Sprite::Document("<svg id='faded'/>"));
    }
    // Frames until `done` is called; how many it took.
    int FramesUntilDone() {
        int frames = 0;
        while (done == 0 && frames < 2 * Engine::PrepareFrames) {
            Frames();
            ++frames;
        }
        return frames;
    }
    Object& scene;
    Object& veil;
    Object& panel;
    // A count and not a flag, so a second call would show. Set it back to 0 before using
    // FramesUntilDone again.
    int done = 0;
};

TEST_F(ObjectPreparation, MakesThePicturesUnderAClearParentABudgetAFrameThenSaysSoOnce) {
    graphics.MakingTakes = 3ms;
    engine->Prepare(panel, Engine::PrepareFrames, [&] { ++done; });
    const int frames = FramesUntilDone();
    EXPECT_GT(frames, 2) << "twelve pictures of 3 ms each do not fit in one frame's budget";
    EXPECT_EQ(graphics.Pictures, 12) << "a picture the panel itself keeps clear is not made";
    EXPECT_EQ(graphics.Draws, 0);
    Frames(3);
    EXPECT_EQ(done, 1);

    veil.Alpha = 1;
    Frames();
    EXPECT_EQ(graphics.Pictures, 12) << "the frame that first shows the panel makes nothing";
    EXPECT_EQ(graphics.Draws, 12);
}

TEST_F(ObjectPreparation, IsDoneOnlyOnceWhatItAskedForIsIn) {
    graphics.Holding = true;
    engine->Prepare(panel, Engine::PrepareFrames, [&] { ++done; });
    Frames(3);
    EXPECT_EQ(done, 0);
    graphics.Holding = false;
    EXPECT_EQ(FramesUntilDone(), 1);
    EXPECT_EQ(graphics.Pictures, 12);
}

// A journey measures the budget on a clock of its own that stands still, so that a seeded run spans
// the same frames on a busy machine as on an idle one.
TEST_F(ObjectPreparation, ABudgetOnAClockOfItsOwnIsSpentByThatClockAlone) {
    graphics.MakingTakes = 3ms;
    // The 36 ms still pass in real time, but this clock never advances, so all twelve pictures fit
    // in one frame.
    engine->PrepareClock = [] { return std::chrono::steady_clock::time_point{}; };
    engine->Prepare(panel, Engine::PrepareFrames, [&] { ++done; });
    Frames();
    EXPECT_EQ(graphics.Pictures, 12) << "the budget of a clock that stands still never runs out";
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectPreparation, APanelPreparedForTooLongIsDoneAnywayAndOneDestroyedNever) {
    graphics.MakingTakes = 3ms;
    for (int i = 0; i < 40; ++i) panel.AddChild("More").Add<Image>(Sprite::Named("x"));
    for (auto& child : panel.Children()) child->Size = {40, 40};
    engine->Prepare(panel, 6, [&] { ++done; });
    EXPECT_EQ(FramesUntilDone(), 7) << "done in the frame after its last";
    EXPECT_EQ(done, 1);

    done = 0;
    engine->Prepare(panel, 6, [&] { ++done; });
    panel.Destroy();
    // Without the destruction the call would have come by the seventh frame, so eight are enough
    // to see that it does not.
    Frames(8);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace Quimbel
