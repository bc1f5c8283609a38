/*
 * Checks what the lobby's top bar shows for the session's balances and the store's bonus, and how
 * the machine icons react to a lost connection and to the lottery. The tests change shared state,
 * such as the session, the promotions model or the lottery helper's data, and then step frames so
 * that counters, timers and layout catch up. Model and lottery changes need their notification
 * published after the write, as that is what makes the lobby read them. Times are given in seconds
 * and turned into frames by Journey::FrameSeconds.
 */
#include "lobby/top_bar/lobby_top_bar.h"

#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/models/promotions_model.h"
#include "lobby/lobby_machine_icon.h"
#include "lobby/lobby_screen.h"
#include "slots/lottery/lottery_helper.h"
#include "tests/lobby/lobby_fixture.h"

// The top bar's numbers and store button, and the lottery's ribbons on the machines.
namespace Quimbel {
namespace {

using LobbyBarJourney = Testing::LobbyTest;
const std::string Bar = "Lobby/Lobby/TopBar";

TEST_F(LobbyBarJourney, ARisingBalanceCountsUpAndAFallingOneShowsAtOnce) {
    EnterLobby();
    Session().SetBalance(250'000'000);
    // Thirty frames must fall in the middle of the count and forty more must finish it, so the
    // count has to take between 30 and 70 frames.
    Step(30);
    const std::string halfway = journey->Text(Bar + "/Balance/Amount");
    Step(40);
    // The balance is shown divided by 100: 250,000,000 reads 2,500,000, and further down 100,000
    // reads 1,000.
    EXPECT_EQ(journey->Text(Bar + "/Balance/Amount"), "2,500,000");
    EXPECT_NE(halfway, "2,500,000") << "the rise is counted, not jumped";
    Session().SetBalance(100'000);
    Step(2);
    EXPECT_EQ(journey->Text(Bar + "/Balance/Amount"), "1,000");
    Session().SetLuckyCoins(12345);
    Step(2);
    EXPECT_EQ(journey->Text(Bar + "/Lucky/Amount"), "12,345") << "lucky coins are not divided";
    // The amount's box follows its digits, then stops for good at the room the pill has.
    const Object& amount = journey->Get(Bar + "/Balance/Amount");
    // "1,000" is five characters with its comma, and 28 * 5 / 1.7 is about 82.35.
    EXPECT_FLOAT_EQ(amount.Size.x, 28 * 5 / 1.7f);
    Session().SetBalance(100'000'000'000);
    Step(70);
    ASSERT_EQ(journey->Text(Bar + "/Balance/Amount"), "1,000,000,000");
    // "1,000,000,000" has thirteen characters, which by the same sum would need about 214, so the
    // width stops at 168.
    EXPECT_FLOAT_EQ(amount.Size.x, 168);
    Session().SetBalance(100'000);
    Step(2);
    // Back at "1,000" the box keeps 168 and does not shrink to 82.35: once the limit is reached
    // the width is fixed.
    EXPECT_FLOAT_EQ(amount.Size.x, 168);
}

TEST_F(LobbyBarJourney, TheStoreBonusAlternatesWithOneSwitcherHoweverOftenItIsAnnounced) {
    EnterLobby();
    auto& top = *journey->Get(Bar).Get<LobbyTopBar>();
    auto& bus = EventsManager::Instance();
    // Whatever the sandbox announced on entry is called off first, and the long wait lets a
    // running switcher end, so the test starts from the store face.
    bus.Publish<bool>(EventsNames::TopBarShowBonus, false);
    Step(300);
    ASSERT_FALSE(top.showingBonusButton);
    bus.Publish<bool>(EventsNames::TopBarShowBonus, true);
    // The second announcement must not start a second switcher; two of them would flip the face
    // twice at each turn and seem to stand still.
    bus.Publish<bool>(EventsNames::TopBarShowBonus, true);
    EXPECT_TRUE(top.showingBonusButton);
    // 4.1 seconds lands just after the first flip, and four more land just after the second at
    // eight, so each look falls between two flips.
    Step(static_cast<int>(4.1f / Journey::FrameSeconds));
    EXPECT_FALSE(top.showingBonusButton) << "one flip every four seconds";
    Step(static_cast<int>(4.0f / Journey::FrameSeconds));
    EXPECT_TRUE(top.showingBonusButton);
    bus.Publish<bool>(EventsNames::TopBarShowBonus, false);
    Step(static_cast<int>(4.1f / Journey::FrameSeconds));
    EXPECT_FALSE(top.showingBonusButton) << "the store face returns";
}

// The lobby tells the top bar of the store's bonus: after its cooldown, at once when it is ready, and
// never without a record.
TEST_F(LobbyBarJourney, TheStoreBonusShowsOnceItsCooldownIsOver) {
    EnterLobby();
    auto& top = *journey->Get(Bar).Get<LobbyTopBar>();
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    const auto told = [&](std::optional<Api::Bonus> bonus) {
        promotions.StoreBonusData = bonus;
        EventsManager::Instance().Publish<std::string>(NotificationNames::PromotionsLoaded, "");
        Step();
    };
    told(Api::Bonus{.Cooldown = 30});
    EXPECT_FALSE(top.bonusAvilable);
    // At 29 seconds the bonus is still held back; 1.5 more make 30.5, just past the cooldown.
    Step(static_cast<int>(29 / Journey::FrameSeconds));
    EXPECT_FALSE(top.bonusAvilable);
    Step(static_cast<int>(1.5f / Journey::FrameSeconds));
    EXPECT_TRUE(top.bonusAvilable) << "30 seconds on";
    told(std::nullopt);
    EXPECT_FALSE(top.bonusAvilable);
    // 31 seconds is longer than the earlier cooldown, so a timer left over from the first record
    // would show up here.
    Step(static_cast<int>(31 / Journey::FrameSeconds));
    EXPECT_FALSE(top.bonusAvilable) << "no record, no bonus";
    told(Api::Bonus{.Cooldown = 0});
    EXPECT_TRUE(top.bonusAvilable) << "ready at once";
}

TEST_F(LobbyBarJourney, ALostConnectionTurnsEveryMachineOff) {
    EnterLobby();
    const auto& icons = journey->Get("Lobby/Lobby").Get<LobbyScreen>()->lobbyMachinesList;
    ASSERT_FALSE(icons.empty());
    for (const auto& icon : icons) EXPECT_TRUE(icon->MachineButton->Interactable()) << icon->p_ClientName;
    // No frame is stepped before the icons are looked at again, so the handlers must have done
    // their work by the time Publish returns.
    EventsManager::Instance().Publish<int>(NotificationNames::SFSConnectionLost, 0);
    for (const auto& icon : icons) EXPECT_FALSE(icon->MachineButton->Interactable()) << icon->p_ClientName;
}

TEST_F(LobbyBarJourney, LotteryMachinesWearTheirRibbonWhileTheyTakePart) {
    EnterLobby();
    auto& lottery = LotteryHelper::Instance().p_LotteryData;
    const auto ribbon = [&](const char* machine) { return journey->Shows(Icon(machine) + "/Lottery"); };
    // The sandbox's lottery is over the machines whose files say they take part, and no others.
    WaitUntil("the lottery", [&] { return ribbon("MachineTreasureCove"); });
    for (const char* machine : {"MachineJungleJewels", "MachineRoyalRiches"})
        EXPECT_TRUE(ribbon(machine)) << machine;
    for (const char* machine : {"MachineLuckyFruits", "MachineMoonRocket", "MachineDragonPeak"})
        EXPECT_FALSE(ribbon(machine)) << machine;
    // The list names machines without the "Machine" that begins the icons' names. The data is
    // written through a reference to the helper's own record, and the notification after it makes
    // the icons look again.
    lottery = {.LotteryActive = true,
               .MachineList = {"TreasureCove", "DragonPeak"},
               .TotalTimeLeftInSecs = 600,
               .CurrentRewardFromServer = 5000,
               .NextMilestoneReward = 100000};
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryDataUpdated, true);
    Step(2);
    EXPECT_TRUE(ribbon("MachineTreasureCove") && ribbon("MachineDragonPeak"));
    EXPECT_FALSE(ribbon("MachineLuckyFruits"));
    lottery.MachineList = {"TreasureCove"};
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryDataUpdated, true);
    Step(2);
    EXPECT_TRUE(ribbon("MachineTreasureCove"));
    EXPECT_FALSE(ribbon("MachineDragonPeak")) << "a machine that left the lottery loses its ribbon";
    // The machine is still in the list the test wrote, so it is the end of the lottery that takes
    // the ribbon off.
    EventsManager::Instance().Publish<bool>(NotificationNames::LotteryOver, true);
    Step(2);
    EXPECT_FALSE(ribbon("MachineTreasureCove"));
}

}  // namespace
}  // namespace Quimbel
