/*
 * Plays the prompt shown to an idle player and the welcome-back dialog that follows a trip to the
 * lobby. The prompt is opened with a phase and two callbacks, and waiting moves it along: about a
 * minute to its second phase, and another to the lobby. The tests tell the outcomes apart by two
 * lists, the callbacks that ran and the screens that were asked for.
 */
#include "slots/dialogs/idle_dialogs.h"

#include "app/application.h"
#include "core/bus/notification_names.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

const std::string Prompt = std::string(Testing::DialogRoot) + "/StillPlayingDialog";
const std::string WelcomeBack = std::string(Testing::DialogRoot) + "/WelcomeBackDialog";

// A seat at the haunted house; the trips to the lobby are recorded, not taken.
class IdleDialogJourney : public Testing::JourneyTest {
protected:
    void SetUp() override {
        // The welcome-back dialog is expected to hand these names back when the player reconnects.
        auto& machine = journey->App().Project().Get<SlotMachineModel>();
        machine.MachineClientName = "MachineHauntedHouse";
        machine.MachineServerName = "HauntedHouse";
        // The game's own command is removed before the test listens, so a request for the lobby is
        // noted and no screen is loaded.
        EventsManager::Instance().RemoveCommand(NotificationNames::GoToScreen);
        EventsManager::Instance().Subscribe<eScreenType>(
            NotificationNames::GoToScreen, [this](eScreenType screen) { trips.push_back(screen); });
    }
    // Returns with the panel up and 0.7 seconds already spent, which count towards the prompt's
    // first minute.
    void Open(int phase) {
        MakeDialog<StillPlayingDialogData>(
            phase, [this] { calls.push_back("spin"); }, [this] { calls.push_back("close"); })
            ->Show();
        journey->WaitFor(Prompt + "/Panel");
        journey->Wait(0.7f);
    }

    std::vector<eScreenType> trips;
    std::vector<std::string> calls;
};

TEST_F(IdleDialogJourney, TheFirstPromptLeftAloneTurnsCloseIntoLobbyThenLeaves) {
    Open(0);
    EXPECT_TRUE(journey->Shows(Prompt + "/Panel/SpinNow"));
    journey->Back();
    journey->Step();
    EXPECT_TRUE(journey->Find(Prompt)) << "the back key stays with the prompt";
    // Together with the wait in Open this makes 59.5 seconds, just before the change. One more
    // second crosses it, and 60 more bring the trip to the lobby.
    journey->Wait(59.5f - 0.7f);
    EXPECT_FALSE(journey->Get(Prompt).Get<StillPlayingDialog>()->PhaseTwo());
    journey->Wait(1);
    EXPECT_TRUE(journey->Get(Prompt).Get<StillPlayingDialog>()->PhaseTwo());
    EXPECT_TRUE(trips.empty());
    journey->Wait(60);
    EXPECT_EQ(trips, std::vector<eScreenType>{eScreenType::Lobby});
    journey->WaitFor(WelcomeBack + "/Panel");
    EXPECT_TRUE(calls.empty());
}

TEST_F(IdleDialogJourney, CloseActsByPhase) {
    struct Case {
        int Phase;
        float After;
        bool ToLobby;
    };
    // With the 0.7 seconds from Open, 59 is still inside the minute and 61 is past it. Before the
    // change, closing runs the close callback. After it, closing leads to the lobby and the
    // callback stays silent.
    for (const Case& each : {Case{0, 30, false}, Case{0, 61, true}, Case{1, 59, false}}) {
        trips.clear();
        calls.clear();
        Open(each.Phase);
        journey->Wait(each.After);
        journey->Tap(Prompt + "/Panel/Close");
        journey->Step();
        EXPECT_FALSE(journey->Find(Prompt)) << each.Phase << " " << each.After;
        EXPECT_EQ(!trips.empty(), each.ToLobby) << each.Phase << " " << each.After;
        EXPECT_EQ(calls, each.ToLobby ? std::vector<std::string>{} : std::vector<std::string>{"close"});
        // The lobby trip leaves the welcome-back dialog open, so it is closed here before the next
        // case opens a prompt.
        if (each.ToLobby) {
            journey->WaitFor(WelcomeBack + "/Panel");
            journey->Back();
            journey->Step();
        }
    }
}

TEST_F(IdleDialogJourney, SpinNowAnswersAndNoLobbyTripFollows) {
    Open(1);
    journey->Tap(Prompt + "/Panel/SpinNow");
    journey->Step();
    EXPECT_EQ(calls, std::vector<std::string>{"spin"});
    EXPECT_FALSE(journey->App().Project().Get<ScreensAndDialogsModel>().IsBlockedToExit);
    // Longer than a full minute, so a countdown still running after the answer would show up as a
    // trip.
    journey->Wait(61);
    EXPECT_TRUE(trips.empty());
}

TEST_F(IdleDialogJourney, WelcomeBackReopensTheMachineItWasGiven) {
    std::vector<StartMachineModel> started;
    // The real machine load is replaced by a recorder, as above for the screens, so the request
    // itself can be examined.
    EventsManager::Instance().RemoveCommand(NotificationNames::LoadMachine);
    EventsManager::Instance().Subscribe<StartMachineModel>(
        NotificationNames::LoadMachine, [&](const StartMachineModel& model) { started.push_back(model); });
    Open(1);
    journey->Tap(Prompt + "/Panel/Lobby");
    journey->WaitFor(WelcomeBack + "/Panel");
    // The dialog gets the same 0.7 seconds as the prompt before it is tapped.
    journey->Wait(0.7f);
    journey->Tap(WelcomeBack + "/Panel/Reconnect");
    journey->Step();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].ClientName, "MachineHauntedHouse");
    EXPECT_EQ(started[0].ServerName, "HauntedHouse");
    EXPECT_TRUE(started[0].isReconnect);
    EXPECT_FALSE(journey->Find(WelcomeBack));
}

}  // namespace
}  // namespace Quimbel
