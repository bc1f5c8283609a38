/*
 * Tests the lottery panel, its countdown labels and its info dialog. Reply hands lottery data to
 * the LotteryHelper singleton, and Make then builds a panel that reads from it, so a test calls
 * Reply before Make. Later replies and bus events change the running panel, and the tests read its
 * labels and states after letting time pass. The helper also carries the last shown reward from
 * one panel to the next.
 */
#include "rooms/lottery/lottery_machine_panel.h"

#include "core/bus/notification_names.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/scenes/scenes.h"
#include "slots/lottery/lottery_helper.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

// Names under .invalid never resolve, so a picture for this address can come only from the image
// cache.
constexpr const char* Picture = "https://pictures.lumora.invalid/lottery.png";
const std::string Info = std::string(Testing::DialogRoot) + "/LotteryInfoDialog";

// A lottery panel as the machine makes it, over a lottery the test tells.
class LotteryPanel : public Testing::JourneyTest {
protected:
    // The prize grows by (next - reward) / milestone a second, so 20,000 to 20,600 over 600 s is 1
    // a second. The ticket count comes from the tickets field, which must be set before the call.
    void Reply(std::int64_t reward, std::int64_t next, int milestone = 600, int total = 86400 + 3 * 3600,
               std::string image = "") {
        GameServer::Models::LotteryResponseModel reply;
        reply.LotteryActive = true;
        reply.MachineList = {"HauntedHouse"};
        reply.TotalTimeLeftInSecs = total;
        reply.TimeTillNextMilestone = milestone;
        reply.CurrentReward = reward;
        reply.NextMilestoneReward = next;
        reply.UserTickets = tickets;
        if (!image.empty()) reply.ImageURL = std::move(image);
        LotteryHelper::Instance().lotteryDataResponse(reply);
    }
    // The panel lives under a holder in the persistent scene, and Path spells out that place, so
    // the two must change together. The reference dies with the holder.
    LotteryMachinePanel& Make() {
        Object& holder = Engine::Current().GetScenes().Persistent().AddChild("Holder");
        Engine::Current().GetScenes().Instantiate("LotteryMachinePanel", holder);
        journey->Step();
        return *holder.GetInChildren<LotteryMachinePanel>();
    }
    std::string Path(const std::string& child) {
        return "DontDestroyOnLoad/Holder/LotteryMachinePanel/Body/" + child;
    }

    int tickets = 3;
};

// The number a counter shows, "$" and groups aside.
std::int64_t Shown(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return std::stoll(digits);
}

TEST_F(LotteryPanel, TheCounterStartsFromTheLastShownRewardAndOnlyCountsUp) {
    LotteryHelper::Instance().p_CurrentLocalReward = 12'345;
    Reply(20'000, 20'600);  // grows by 1 a second
    Make();
    const std::int64_t first = Shown(journey->Text(Path("Reward")));
    EXPECT_GE(first, 12'345);
    // One step after the start the count must still be near 12,345, so a jump straight to 20,000
    // fails too.
    EXPECT_LT(first, 12'600) << "counts from the shown reward, not from zero";
    journey->Wait(2.1f);
    EXPECT_NEAR(Shown(journey->Text(Path("Reward"))), 20'001, 1) << "the reward as of the first count's end";
    EXPECT_EQ(journey->Text(Path("Face/Tickets/Count")), "3");
    tickets = 5;
    Reply(1'000, 2'000);  // a new lottery with a lower prize
    journey->Wait(4);
    EXPECT_EQ(journey->Text(Path("Face/Tickets/Count")), "5");
    // The new ticket count proves that the reply arrived, while the lower prize of 1,000 does not
    // pull the counter down.
    EXPECT_GE(Shown(journey->Text(Path("Reward"))), 20'000);
}

TEST(LotteryTimeLeft, DaysShowOnlyWhileAWholeDayIsLeft) {
    struct Case {
        int Seconds;
        bool Days;
        const char* DayText;
        const char* Time;
    };
    // The first case is 93,784 s, which splits into 1 day and 02:03:04. A time already past is
    // shown as zero, not as a negative time.
    for (const Case& each : {Case{86400 + 2 * 3600 + 3 * 60 + 4, true, "1", "02:03:04"},
                             Case{59, false, "", "00:00:59"}, Case{-5, false, "", "00:00:00"}}) {
        Object root;
        Label& days = root.AddChild("Days").Add<Label>();
        Label& daysText = root.AddChild("DaysText").Add<Label>();
        Label& hms = root.AddChild("Time").Add<Label>();
        ShowLotteryTimeLeft(std::chrono::seconds(each.Seconds), &days, &daysText, &hms);
        EXPECT_EQ(days.GetObject().ActiveSelf(), each.Days) << each.Time;
        EXPECT_EQ(daysText.GetObject().ActiveSelf(), each.Days) << each.Time;
        EXPECT_EQ(days.Text(), each.DayText);
        EXPECT_EQ(hms.Text(), each.Time);
    }
}

TEST_F(LotteryPanel, TheCountdownGoesOnAfterAMilestoneOnceTheNextDataIsIn) {
    Reply(1'000, 1'000, 0, 500);  // at its milestone already: the reward loop stops at once
    auto& panel = Make();
    journey->Wait(3);
    EXPECT_FALSE(panel.IsCounting());
    // Keeps the stopped timer's text, to prove below that it moves again without a new panel being
    // made.
    const std::string stood = journey->Text(Path("Face/Timer/Time"));
    Reply(1'000, 5'000, 60, 400);
    journey->Wait(2.1f);
    EXPECT_TRUE(panel.IsCounting());
    EXPECT_NE(journey->Text(Path("Face/Timer/Time")), stood);
    // 400 s is 00:06:40, and a little over two seconds later the timer is in the 00:06:30s. The
    // last digit is left open because it depends on when the tick falls.
    EXPECT_EQ(journey->Text(Path("Face/Timer/Time")).substr(0, 7), "00:06:3");
}

TEST_F(LotteryPanel, AWonTicketPlaysThenTheTimerReturns) {
    Reply(1'000, 9'000);
    auto& panel = Make();
    journey->Wait(2);
    EXPECT_EQ(panel.p_Ticket->State(), "Timer");
    // An event carrying false must not start the ticket animation.
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryTicketWon, false);
    journey->Step(2);
    EXPECT_EQ(panel.p_Ticket->State(), "Timer");
    // The event carries no count, so the new number goes into the shared data first, where the
    // panel picks it up while the animation plays.
    LotteryHelper::Instance().p_LotteryData.UserTickets = 4;
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryTicketWon, true);
    journey->Step(2);
    EXPECT_EQ(panel.p_Ticket->State(), "NewTicket");
    journey->Wait(1.2f);
    EXPECT_EQ(journey->Text(Path("Face/Tickets/Count")), "4");
    journey->Wait(1.6f);
    EXPECT_EQ(panel.p_Ticket->State(), "Timer");
}

TEST_F(LotteryPanel, TheEndHidesThePanelAndClosesTheInfoDialog) {
    Reply(1'000, 9'000, 600, 3600, Picture);
    auto& panel = Make();
    journey->Step(3);
    panel.OpenInfoPopup();
    // The dialog must be up before the lottery ends, or its absence afterwards would prove
    // nothing.
    journey->WaitFor(Info + "/Panel");
    LotteryHelper::Instance().lotteryOver();
    journey->Step(2);
    // The dialog leaves the tree, whereas the panel is checked just for no longer showing.
    EXPECT_FALSE(journey->Find(Info));
    EXPECT_FALSE(journey->Shows("DontDestroyOnLoad/Holder/LotteryMachinePanel"));
}

TEST_F(LotteryPanel, TheInfoDialogShowsTheCachedPictureOrKeepsItsOwn) {
    const SpriteRef cached = Sprite::Named("campaign_free_coins");
    // The uncached pass runs first because the cache entry made in the second pass stays there.
    for (const bool inCache : {false, true}) {
        if (inCache) ImageLoader::Instance().LoadedImages[Picture] = cached;
        Reply(1'000, 9'000, 600, 3600, Picture);
        MakeDialog<LotteryInfoDialogData>(nullptr, nullptr, nullptr, nullptr)->Show();
        journey->WaitFor(Info + "/Panel");
        journey->Step(2);
        const auto& dialog = *journey->Get(Info).Get<LotteryInfoDialog>();
        EXPECT_TRUE(dialog.m_BGImage->Picture) << inCache;
        // Without a cached picture the dialog must still have one, but a different one.
        EXPECT_EQ(dialog.m_BGImage->Picture == cached, inCache);
        EXPECT_EQ(journey->Text(Info + "/Panel/Timer/Time"), "00:59:59");
        // Closes the dialog so that the next pass opens a new one instead of finding this one.
        journey->Back();
        journey->Step();
    }
}

TEST_F(LotteryPanel, ThePanelLeavesItsShownRewardForTheNextOne) {
    LotteryHelper::Instance().p_CurrentLocalReward = 0;
    Reply(40'000, 40'500, 600);  // counting, though too slowly to move
    auto& panel = Make();
    journey->Wait(2.5f);
    ASSERT_TRUE(panel.IsCounting());
    // The value handed on is read back from the label, so setting its text is enough to move it
    // from 40,000 to 41,250.
    panel.p_RewardText->SetText("$41,250");  // as if caught mid-count
    // Destroying the holder takes the panel with it, and the following step lets the teardown run.
    // The panel reference must not be used after this.
    panel.GetObject().Parent()->Destroy();
    journey->Step();
    EXPECT_EQ(LotteryHelper::Instance().p_CurrentLocalReward, 41'250);
}

}  // namespace
}  // namespace Quimbel
