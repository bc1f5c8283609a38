/*
 * Hands contest states to a freshly built icon, lets game time pass and checks which labels and
 * markers are active. The icon moves on by itself when a time runs out, with no new state sent, so
 * the tests wait past that moment. Both let a frame run before the first state.
 */
#include "lobby/lobby_elimination_icon.h"

#include "scenes/lobby/lobby_scene.h"
#include "tests/platform/engine/engine_fixture.h"

// A contest machine's icon: the countdown to the next contest, then live and spin-now.
namespace Quimbel {
namespace {

using EliminationIcon = Testing::EngineTest;
using GameServer::Models::ContestStateResponseModel;

// Both times are in seconds from now; level 0 stands for waiting.
ContestStateResponseModel State(int level, std::int64_t toNext, std::int64_t levelEnd = 0) {
    ContestStateResponseModel record;
    record.CurrentLevel = level;
    record.TimeToNextContest = toNext;
    record.LevelEndTime = levelEnd;
    return record;
}

TEST_F(EliminationIcon, TheCountdownRunsToLiveAndStaysInSightWhenTheStateComesAgain) {
    auto& icon = BuildEliminationIcon(Scene());
    Frames();
    icon.SetState(State(0, 3600));
    EXPECT_EQ(icon.Counter->Text(), "00:59:59");
    EXPECT_TRUE(icon.StartsInLabel->ActiveSelf());
    Frames(60);
    icon.SetState(State(0, 3));
    EXPECT_TRUE(icon.Counter->GetObject().ActiveSelf()) << "a second waiting state keeps the countdown shown";
    EXPECT_TRUE(icon.StartsInLabel->ActiveSelf());
    // Five seconds at 60 frames each, enough to outlast the countdown of 3.
    Frames(5 * 60);
    EXPECT_FALSE(icon.timerRunning);
    EXPECT_TRUE(icon.LiveNowIcon->ActiveSelf() && icon.SpinNowIcon->ActiveSelf());
    EXPECT_FALSE(icon.Counter->GetObject().ActiveSelf());
}

TEST_F(EliminationIcon, ALiveLevelOneOffersASpinUntilTheLevelEnds) {
    auto& icon = BuildEliminationIcon(Scene());
    Frames();
    icon.SetState(State(1, 0, 120));
    EXPECT_TRUE(icon.LiveNowIcon->ActiveSelf() && icon.SpinNowIcon->ActiveSelf());
    // Steps of 0.05 s make 119 s here, and the 42 after it reach 121.1 s, past the level's end at
    // 120.
    Frames(119 * 20, 0.05f);
    EXPECT_TRUE(icon.SpinNowIcon->ActiveSelf());
    Frames(2 * 20 + 2, 0.05f);
    EXPECT_FALSE(icon.SpinNowIcon->ActiveSelf());
    EXPECT_TRUE(icon.LiveNowIcon->ActiveSelf());
    // From level 2 the icon is live but offers no spin.
    icon.SetState(State(2, 0));
    EXPECT_TRUE(icon.LiveNowIcon->ActiveSelf());
    EXPECT_FALSE(icon.SpinNowIcon->ActiveSelf());
}

}  // namespace
}  // namespace Quimbel
