/*
 * Steps an engine on blank devices frame by frame and checks when component hooks, routines,
 * clicks and scene loads take effect. Small components defined here write down or count the calls
 * they get; a test builds objects under the root that Scene() returns, changes something and
 * compares the record. Some effects are expected inside the changing call and others only after a
 * frame, so where a test calls Frames() is part of what it checks.
 */
#include <gtest/gtest.h>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/ui/button.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

// Adds "Object.Hook" to a list the test owns, so several recorders can share one list and show
// their order. While Calls is null the hooks leave no trace.
struct Recorder : Component {
    std::vector<std::string>* Calls = nullptr;
    void Note(const std::string& what) {
        if (Calls) Calls->push_back(GetObject().Name() + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Counter : Component {
    int Steps = 0;
    // Counts once before its first wait, then once after each wait of `every` seconds. The loop
    // has no end of its own, so it stops only when the engine drops the routine.
    Routine Count(float every) {
        while (true) {
            ++Steps;
            co_await Seconds{every};
        }
    }
};

using Lifecycle = Testing::EngineTest;

TEST_F(Lifecycle, HooksRunInTheirOrderAndNeverUnderAnInactiveParent) {
    Object& scene = Scene();
    std::vector<std::string> calls;
    Object& parent = scene.AddChild("Parent");
    parent.SetActive(false);
    Object& child = parent.AddChild("Child");
    child.Add<Recorder>().Calls = &calls;
    EXPECT_TRUE(calls.empty()) << "nothing wakes under an inactive parent";

    // No frame passes before the check: Awake and OnEnable run inside SetActive, while Start waits
    // for the next frame and comes just before the first Update.
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
    Frames();
    // Hidden and then destroyed, the child still gets OnDisable only once, and the frame after
    // adds no Update.
    parent.SetActive(false);
    child.Destroy();
    Frames();
    EXPECT_EQ(calls, (std::vector<std::string>{"Child.Awake", "Child.OnEnable", "Child.Start", "Child.Update",
                                               "Child.OnDisable", "Child.OnDestroy"}));
    EXPECT_EQ(parent.Find("Child"), nullptr);
}

// Hides an object, or moves it under another parent, from its Update.
struct Mover : Component {
    Object* Target = nullptr;
    Object* Into = nullptr;
    void Update() override {
        if (Into) {
            Target->SetParent(*Into);
        } else {
            Target->SetActive(false);
        }
    }
};

// The frame's walk sees at once what a hook hides: the components after it and the objects below
// it have no Update in that frame, whether an ancestor was hidden or the object moved under a
// hidden parent. What the hook left alone goes on.
TEST_F(Lifecycle, AHookThatHidesWhatTheWalkIsInStopsTheWalkThere) {
    Object& scene = Scene();
    std::vector<std::string> calls;
    Object& outer = scene.AddChild("Outer");
    Object& inner = outer.AddChild("Inner");
    // The Mover goes on before the Recorder, so its Update hides Outer while the walk is still on
    // Inner. Inner's own Recorder, Below and Sibling would all have come later in that walk.
    inner.Add<Mover>().Target = &outer;
    inner.Add<Recorder>().Calls = &calls;
    inner.AddChild("Below").Add<Recorder>().Calls = &calls;
    outer.AddChild("Sibling").Add<Recorder>().Calls = &calls;
    Object& hidden = scene.AddChild("Hidden");
    hidden.SetActive(false);
    scene.AddChild("After").Add<Recorder>().Calls = &calls;
    Object& moving = scene.AddChild("Moving");
    Mover& mover = moving.Add<Mover>();
    mover.Target = &moving;
    mover.Into = &hidden;
    moving.AddChild("Carried").Add<Recorder>().Calls = &calls;
    calls.clear();
    Frames();
    std::vector<std::string> updates;
    for (const std::string& call : calls)
        if (call.ends_with(".Update")) updates.push_back(call);
    EXPECT_EQ(updates, (std::vector<std::string>{"After.Update"}));
    // The list is a local and is gone before the fixture tears the engine down; a hook run during
    // that teardown would write into a dead vector.
    for (Recorder* recorder : scene.GetAllInChildren<Recorder>(true)) recorder->Calls = nullptr;
}

// Counts its hooks of every frame.
struct Ticker : Component {
    int Fixed = 0, Updates = 0, Late = 0;
    void FixedUpdate() override { ++Fixed; }
    void Update() override { ++Updates; }
    void LateUpdate() override { ++Late; }
};

// The walks pass over a subtree once its components are known to have none of a frame's hooks, so
// what comes into such a subtree later must still be found: a component added deep in it, an
// object shown in it and one moved in from a hidden parent.
TEST_F(Lifecycle, WalksFindTheHooksThatComeIntoAQuietSubtree) {
    Object& scene = Scene();
    // Three subtrees of plain components, one for each way in.
    const auto quiet = [&](const std::string& name) -> Object& {
        Object& deep = scene.AddChild(name).AddChild("A").AddChild("B");
        deep.Add<Mask>();
        return deep;
    };
    Object& deep = quiet("Deep");
    Object& shown = quiet("Shown").AddChild("Hidden");
    shown.SetActive(false);
    Ticker& onShown = shown.AddChild("Inside").Add<Ticker>();
    Object& into = quiet("Into");
    Object& away = scene.AddChild("Away");
    away.SetActive(false);
    Object& moved = away.AddChild("Moved");
    Ticker& onMoved = moved.Add<Ticker>();
    // Gives the walks frames in which to find the three subtrees quiet before anything comes into
    // them.
    Frames(3);
    ASSERT_EQ(onShown.Updates + onMoved.Updates, 0);

    Ticker& added = deep.AddChild("Added").Add<Ticker>();
    shown.SetActive(true);
    moved.SetParent(into);
    Frames(3);
    for (Ticker* ticker : {&added, &onShown, &onMoved}) {
        SCOPED_TRACE(ticker->GetObject().Path());
        // Three updates in three frames mean that the very first frame after the change already
        // found the ticker. FixedUpdate has only a lower bound, because its count need not match
        // the frames.
        EXPECT_EQ(ticker->Updates, 3);
        EXPECT_EQ(ticker->Late, 3);
        EXPECT_GE(ticker->Fixed, 1);
    }
}

TEST_F(Lifecycle, RoutinesStepOnTheClockAndEndWhenTheObjectIsHidden) {
    Object& scene = Scene();
    auto& counter = scene.AddChild("Counter").Add<Counter>();
    counter.StartRoutine(counter.Count(0.5f));
    EXPECT_EQ(counter.Steps, 1) << "the first step runs inside the starting call";
    // 29 frames are 29/60 = 0.483 s, short of the 0.5 s wait; two more make 31/60 = 0.517 s, past
    // it. Checking at exactly 30 would depend on float rounding.
    Frames(29, 1.0f / 60);
    EXPECT_EQ(counter.Steps, 1);
    Frames(2, 1.0f / 60);
    EXPECT_EQ(counter.Steps, 2);

    // Off and on again with no frame between. The 120 frames after it are 2 s, time for four more
    // steps if the routine had lived on.
    counter.GetObject().SetActive(false);
    counter.GetObject().SetActive(true);
    Frames(120);
    EXPECT_EQ(counter.Steps, 2) << "hiding the object ended the routine";
}

TEST_F(Lifecycle, AFrameIsClampedSoTimeNeverJumps) {
    const double before = Time().Time();
    Frames(1, 3.0f);
    EXPECT_NEAR(Time().Time() - before, Engine::LongestFrame, 1e-6);
}

TEST_F(Lifecycle, AReleaseClicksOnlyOverTheObjectThatWasPressed) {
    Object& scene = Scene();
    Object& ok = scene.AddChild("Ok");
    ok.Size = {200, 100};
    ok.Position = {-300, 0};
    int clicks = 0;
    ok.Add<Button>().OnClick.Add([&] { ++clicks; });
    Object& cover = scene.AddChild("Cover");
    cover.Size = {100, 100};
    cover.Position = {300, 0};
    cover.HitTarget = true;
    Frames();

    const glm::vec2 center = ok.ToWorld(ok.Size * 0.5f);
    auto& input = engine->GetInput();
    // Press and release are queued before the same frame, so both are taken in one step and still
    // make a click.
    input.Queue({Input::PointerChange::Kind::Down, center});
    input.Queue({Input::PointerChange::Kind::Up, center});
    Frames();
    EXPECT_EQ(clicks, 1);

    const glm::vec2 away = cover.ToWorld(cover.Size * 0.5f);
    input.Queue({Input::PointerChange::Kind::Down, center});
    input.Queue({Input::PointerChange::Kind::Up, away});
    Frames();
    EXPECT_EQ(clicks, 1) << "released over another object";
    EXPECT_EQ(EventSystem::HitTest(engine->GetScenes().Roots(), away), &cover);
}

TEST_F(Lifecycle, ASingleLoadReplacesEveryLoadedSceneButThePersistentOne) {
    Scene("First");
    Scene("Second");
    Object& kept = engine->GetScenes().Persistent().AddChild("Kept");
    engine->GetScenes().Register("Third", [](Object& root) { root.AddChild("Made"); });
    auto load = engine->GetScenes().Load("Third", LoadMode::Single);
    EXPECT_FALSE(load->IsDone()) << "loads are deferred to the end of the frame";
    Frames();
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(engine->GetScenes().Loaded(), std::vector<Object*>{load->Scene});
    EXPECT_NE(load->Scene->Find("Made"), nullptr);
    EXPECT_EQ(engine->GetScenes().Persistent().Find("Kept"), &kept);

    // Nothing is registered under this name. The load ends after a frame without success, and
    // Third stays although the mode was Single.
    auto missing = engine->GetScenes().Load("Nowhere", LoadMode::Single);
    Frames();
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(engine->GetScenes().Loaded().size(), 1u) << "a failed load leaves the scenes as they are";
}

}  // namespace
}  // namespace Quimbel
