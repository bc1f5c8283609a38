#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/engine/draw/image.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

using namespace std::chrono_literals;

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
    auto load = LoadHidden(4 * Engine::PrepareFrames);
    const int frames = FramesUntilDone(load);
    EXPECT_TRUE(load->Succeeded());
    EXPECT_LE(frames, Engine::PrepareFrames + 2);
    EXPECT_LT(graphics.Pictures, 4 * Engine::PrepareFrames);
}

TEST_F(ScenePreparation, ASceneUnloadedWhilePreparedFailsItsLoad) {
    graphics.MakingTakes = 3ms;
    auto load = LoadHidden(12);
    Frames();
    ASSERT_FALSE(load->IsDone());
    engine->GetScenes().Register("Other", [](Object&) {});
    auto other = engine->GetScenes().Load("Other", LoadMode::Single);
    Frames();
    ASSERT_TRUE(other->Succeeded());
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(load->Scene, nullptr);
    EXPECT_EQ(engine->GetScenes().Loaded(), std::vector<Object*>{other->Scene});
}

}  // namespace
}  // namespace Quimbel
