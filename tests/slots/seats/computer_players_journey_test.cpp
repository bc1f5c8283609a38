/*
 * Signs a guest in, seats them at one machine and follows, by polling, what happens around them.
 * The fixture narrows the general seat fixture to that machine and reads its mini machines through
 * the controller. The first test waits for a chain of events in the room, each with a time limit
 * of its own, and then compares the seat table with the mini machines. The second opens a dialog
 * from the lottery panel and checks that it shows the picture the image loader already holds.
 */
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/slot_machine_model.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/ui/button.h"
#include "rooms/lottery/lottery_machine_panel.h"
#include "slots/lottery/lottery_helper.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_manager.h"
#include "tests/slots/machine_seat.h"

// A seat at a machine against the sandbox, watching the computer players: they sit at the mini
// machines, spin, chat and nudge, stand up and make room for others; and the machine's lottery
// panel opens its info dialog over the lottery's own picture.
namespace Quimbel::Testing {
namespace {

class ComputerPlayers : public MachineSeatTest {
protected:
    static constexpr const char* Machine = "MachineTreasureCove";

    // This overload hides the base's EnterMachine with its parameter, so the base has to be named
    // in the call.
    void EnterMachine() { MachineSeatTest::EnterMachine("TreasureCove"); }
    BaseMachineManager* Controller() const { return ControllerOf("TreasureCove"); }
    // Asks the controller on every call, so a caller works with the list as it stands. The
    // pointers are borrowed from the machine's scene.
    std::vector<MiniMachineManager*> Minis() const {
        std::vector<MiniMachineManager*> minis;
        for (const auto& mini : Controller()->MiniMachines) minis.push_back(mini.Get());
        return minis;
    }
    // True as soon as one mini machine passes. The waits call it again on every poll, so it does
    // not matter which seat shows the event.
    bool Any(const std::function<bool(MiniMachineManager&)>& test) const {
        for (MiniMachineManager* mini : Minis())
            if (test(*mini)) return true;
        return false;
    }
};

TEST_F(ComputerPlayers, SitSpinChatNudgeAndLeaveOnTheMiniMachines) {
    EnterMachine();
    ASSERT_EQ(Minis().size(), 4u) << "five seats: the player's and four others";
    WaitUntil("the computer players' seats", [&] { return Any([](auto& m) { return m.MachineFilled; }); });
    // The ids found at the first sighting. The set is not updated later, because a newcomer is
    // recognised by an id missing from it.
    std::set<std::int32_t> seated;
    for (MiniMachineManager* mini : Minis())
        if (mini->MachineFilled) seated.insert(mini->UserId);

    WaitUntil(
        "a computer player's spin",
        [&] { return Any([](auto& m) { return m.MachineFilled && m.spinManager->IsSpinning(); }); }, 30);
    // The limits differ because chats and nudges are left to the computer players and may be long
    // in coming.
    WaitUntil(
        "an emoji", [&] { return Any([](auto& m) { return m.friendMessageBubble->ActiveSelf(); }); }, 120);
    WaitUntil(
        "a nudge", [&] { return Any([](auto& m) { return m.NudgeSign->ActiveSelf(); }); }, 400);

    // One stands up, and somebody new sits down.
    WaitUntil(
        "a new computer player",
        [&] { return Any([&](auto& m) { return m.MachineFilled && !seated.contains(m.UserId); }); }, 300);
    // Checks the table from both sides: the index it gives for a seat must lead to a filled mini
    // machine, and that machine must hold the same seat number.
    for (const auto& [seat, index] : journey->App().Project().Get<SlotMachineModel>().SeatIDToMiniMachine) {
        MiniMachineManager& mini = *Minis()[static_cast<std::size_t>(index)];
        EXPECT_TRUE(mini.MachineFilled) << "seat " << seat;
        EXPECT_EQ(mini.SFSSeatIndex, seat);
    }
    EXPECT_TRUE(Controller()->AtRest()) << "the player's own machine is untouched";
}

TEST_F(ComputerPlayers, TheLotteryPanelOpensItsInfoOverTheLotterysPicture) {
    EnterMachine();
    const std::string panel = std::string(Machine) + "/Canvas/Lottery/LotteryMachinePanel/Body";
    journey->WaitFor(panel + "/Info", 5);
    // The button can exist before it accepts a tap, so finding its object is not enough; the tap
    // waits until it is interactable.
    WaitUntil("the lottery's picture", [&] {
        auto* button = journey->Get(panel + "/Info").Get<Button>();
        return button && button->Interactable();
    });
    journey->Tap(panel + "/Info");
    const std::string info = std::string(DialogRoot) + "/LotteryInfoDialog";
    WaitUntil("the info dialog", [&] { return journey->Find(info) != nullptr; });
    const std::string address = LotteryHelper::Instance().p_LotteryData.ImageUrl;
    EXPECT_TRUE(address.ends_with("/pictures/lottery.svg")) << address;
    // Asserted first, because the lookup with at below needs the key to be there.
    ASSERT_TRUE(ImageLoader::Instance().LoadedImages.contains(address)) << address;
    EXPECT_EQ(journey->Get(info).Get<LotteryInfoDialog>()->m_BGImage->Picture,
              ImageLoader::Instance().LoadedImages.at(address));
}

}  // namespace
}  // namespace Quimbel::Testing
