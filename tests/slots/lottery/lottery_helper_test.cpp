/*
 * Feeds lottery replies to the helper over an in-memory connection and checks what it stores,
 * which notifications it publishes, how the reward grows and when it asks the server again. SetUp
 * subscribes before a test pushes its first reply, so the list of heard names holds the whole
 * sequence. The helper is a single shared instance, and some tests push one reply after another,
 * each expected to replace the last.
 */
#include "slots/lottery/lottery_helper.h"

#include "core/bus/notification_names.h"
#include "tests/server/connection/connection_journey.h"

namespace Quimbel {
namespace {

using Json = nlohmann::json;

// The lottery as the game server tells it, on a connection held in memory.
class LotteryState : public Testing::ConnectionJourney {
protected:
    void SetUp() override {
        Connect();
        for (auto name : {NotificationNames::LotteryDataUpdated, NotificationNames::LotteryOver}) {
            EventsManager::Instance().Subscribe<bool>(name, [this, name](bool) { heard.emplace_back(name); });
        }
        // Called for its side effect: it takes out what was sent while connecting, so later counts
        // begin at zero.
        Sent();
    }
    void Reply(bool active, int total, int milestone, std::int64_t reward, std::int64_t next) {
        Push("lotry", {{"$class", "com.vevuzudododu.lumora.model.games.lottery.LotteryResponse"},
                       {"lotteryActive", active},
                       {"machineList", {"HauntedHouse", "Ocean"}},
                       {"totalTimeLeftInSecs", total},
                       {"timeTillNextMilestone", milestone},
                       {"currentReward", reward},
                       {"nextMilestoneReward", next},
                       {"userTickets", 4},
                       {"imageUrl", "https://pictures.lumora.invalid/lottery.png"}});
        journey->Step(2);
    }
    // Counts the requests since the last call, as Sent hands each message over once. A message
    // without a cmd is not counted.
    int LotteryRequests() {
        int count = 0;
        for (const Json& message : Sent()) count += message.value("cmd", "") == "ltrreq";
        return count;
    }
    LotteryHelper& Lottery() { return LotteryHelper::Instance(); }

    std::vector<std::string> heard;
};

TEST_F(LotteryState, AnActiveReplyIsStoredAndTheRewardGrowsEachWholeSecondToTheMilestone) {
    Reply(true, 3600, 60, 1000, 1600);
    EXPECT_EQ(heard, std::vector<std::string>{"LOTTERY_DATA_UPDATED"});
    EXPECT_TRUE(Lottery().IsLotteryMachine("Ocean"));
    EXPECT_FALSE(Lottery().IsLotteryMachine("Royal"));
    EXPECT_EQ(Lottery().p_LotteryData.UserTickets, 4);
    EXPECT_EQ(Lottery().p_LotteryData.ImageUrl, "https://pictures.lumora.invalid/lottery.png");
    // The step is (1600 - 1000) / 60 = 10 a second. After this wait fifteen steps are in, 1000 +
    // 15 * 10 = 1150, one more than the full seconds waited.
    journey->Wait(14.5f);
    EXPECT_EQ(Lottery().GetCurrentReward(), 1150);
    journey->Wait(46);
    EXPECT_EQ(Lottery().GetCurrentReward(), 1600);
    journey->Wait(5);
    EXPECT_EQ(Lottery().GetCurrentReward(), 1600) << "stops at the milestone";
}

TEST_F(LotteryState, AMilestoneIsAskedForOnlyWhenItComesBeforeTheEnd) {
    struct Case {
        int Total, Milestone;
        std::int64_t Next;
        int Requests;
        std::int64_t RewardAfter;
    };
    // A milestone at the very end (100 of 100) or at 0 asks for nothing. With 5 s the step is 500
    // / 5 = 100, full after five. With -3, whole-number division gives 500 / -3 = -166, and -166 *
    // -3 = 498 matches the expected 1498.
    for (const Case& each : {Case{100, 5, 1500, 1, 1500}, Case{100, 100, 1500, 0, 1500},
                             Case{100, 0, 1500, 0, 1000}, Case{100, -3, 1500, 1, 1498}}) {
        Reply(true, each.Total, each.Milestone, 1000, each.Next);
        journey->Wait(std::max(each.Milestone, 0) + 0.5f);
        EXPECT_EQ(LotteryRequests(), each.Requests) << each.Milestone;
        EXPECT_EQ(Lottery().GetCurrentReward(), each.RewardAfter) << each.Milestone;
    }
    Reply(true, 7200, 3600, 1000, 2000);
    journey->Wait(10);
    EXPECT_EQ(Lottery().GetCurrentReward(), 1000) << "1000 over 3600 s grows by nothing a second";
}

TEST_F(LotteryState, AnInactiveOrEndedLotteryIsOnlyAnnouncedOver) {
    for (const auto& [active, total] : {std::pair{true, 0}, std::pair{false, 500}}) {
        heard.clear();
        Reply(active, total, 10, 1000, 1600);
        EXPECT_EQ(heard, std::vector<std::string>{"LOTTERY_OVER"}) << active;
        EXPECT_FALSE(Lottery().p_LotteryData.LotteryActive);
        // Goes past the milestone at 10 s, where a running lottery would have asked again.
        journey->Wait(11);
        EXPECT_EQ(LotteryRequests(), 0);
    }
}

TEST_F(LotteryState, TheTimeLeftRunsOutAndEveryLookAfterTheEndSaysOver) {
    Reply(true, 3, 60, 1000, 1600);
    EXPECT_NEAR(std::chrono::duration<double>(Lottery().GetTimeLeft()).count(), 3, 0.1);
    journey->Wait(3.5f);
    // Emptied after the time is up, so the two entries below come from the two looks alone.
    heard.clear();
    EXPECT_EQ(Lottery().GetTimeLeft(), LotteryHelper::Clock::duration::zero());
    EXPECT_EQ(Lottery().GetTimeLeft(), LotteryHelper::Clock::duration::zero());
    EXPECT_EQ(heard, (std::vector<std::string>{"LOTTERY_OVER", "LOTTERY_OVER"}));
    EXPECT_FALSE(Lottery().p_LotteryData.LotteryActive);
}

}  // namespace
}  // namespace Quimbel
