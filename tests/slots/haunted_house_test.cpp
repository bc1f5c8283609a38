/*
 * Plays the haunted house bonus through its intro, frames and final prize, and checks the balance
 * before and after collecting; a unit test covers the rounding of frame amounts on its own.
 */
#include <fmt/format.h>

#include "slots/bonus/haunted_house_bonus_level.h"
#include "tests/slots/machine_fixture.h"

namespace Quimbel::Testing {
namespace {

TEST(HauntedHouseUnitTest, FrameAmountsRoundToThePrizesLastDigit) {
    // In the first three cases the unit is the place of the last digit that is not zero, divided
    // by 1000: 1,250,000 ends at the ten-thousands, and 10,000 / 1000 = 10. A prize of 99 gives 1
    // instead.
    EXPECT_EQ(HauntedHouseBonusLevel::RoundingUnit(1'250'000), 10.0f);
    EXPECT_EQ(HauntedHouseBonusLevel::RoundingUnit(1'000'000), 1000.0f);
    EXPECT_EQ(HauntedHouseBonusLevel::RoundingUnit(1'234'500), 0.1f);
    EXPECT_EQ(HauntedHouseBonusLevel::RoundingUnit(99), 1.0f);
}

class HauntedHouseTest : public MachineTest {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the fixture finds the name in
    // time.
    HauntedHouseTest() { Machine = "MachineGhostManor"; }
    std::string House() const { return Machine + "/Canvas/HauntedHouse"; }
    HauntedHouseBonusLevel& Game() const { return *journey->Get(House()).Get<HauntedHouseBonusLevel>(); }
};

// The prize is paid once and the machine goes on once, however the showing ends; frames wiped
// after the win change nothing.
TEST_F(HauntedHouseTest, ThePrizeIsPaidOnceAndLateFramesChangeNothing) {
    const double before = Session().Balance();
    const double bet = static_cast<double>(Bets().FullBet());
    auto outcome = Outcome(0);
    outcome.TotalBonusLevel = 1'250'000;
    Controller().OnSpinRequest(false);
    journey->Step();
    Reply(outcome);
    journey->WaitFor(House() + "/Intro/Start", 10);
    journey->Tap(House() + "/Intro/Start");
    // Declared outside the loop because the first untapped frame's index is needed again below.
    int frame = 0;
    for (; frame < 9 && !journey->Shows(House() + "/Final"); ++frame) {
        journey->Tap(fmt::format("{}/Frames/Frame{}", House(), frame));
        journey->Wait(1);
    }
    ASSERT_TRUE(journey->Shows(House() + "/Final"));
    EXPECT_EQ(journey->Text(House() + "/Final/Prize"), "$12,500");
    EXPECT_EQ(Session().Balance(), before - bet) << "nothing before the collect";
    // A frame still fogged behind the prize, wiped all the same, changes nothing.
    for (int rest = frame; rest < 9; ++rest)
        journey->Get(fmt::format("{}/Frames/Frame{}", House(), rest))
            .Get<HauntedHouseFrame>()
            ->ImageClicked();
    journey->Wait(2);
    EXPECT_EQ(journey->Text(House() + "/Final/Prize"), "$12,500");
    // Three ways to end the showing in a row; the balance may grow by 1,250,000 once, not three
    // times.
    Game().CollectSelected();
    Game().CollectSelected();
    Game().ExternalEnd();
    UntilAtRest();
    EXPECT_EQ(Session().Balance(), before - bet + 1'250'000);
    EXPECT_FALSE(journey->Shows(House()));
}

}  // namespace
}  // namespace Quimbel::Testing
