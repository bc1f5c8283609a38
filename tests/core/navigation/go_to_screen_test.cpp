/*
 * Checks how a GoToScreen request, by screen type or by scene name, changes the location flags and
 * the active scene. Each case starts from a restart, writes a chosen state of the flags, publishes
 * and then compares the flags, the loaded scenes and the dialogs. One row asks for a screen
 * without a template, which must leave the flags and the scene as they were and tell the player.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "tests/core/navigation/navigation_fixture.h"

namespace Quimbel {
namespace {

using GoToScreen = Testing::NavigationJourney;

// The defaulted comparison lets a case check the four flags as one value, so a flag that changes
// by mistake fails as well.
struct Flags {
    bool InMachine, InLobby, InZelvo, InGemClub;
    bool operator==(const Flags&) const = default;
};

Flags Read(const ScreensAndDialogsModel& model) {
    return {model.IsInMachine, model.IsInLobby, model.IsInZelvo, model.IsInGemClub};
}

// Sets all four flags directly, so a case can begin in a mix such as all true, where a flag that
// is left alone shows up.
void Write(ScreensAndDialogsModel& model, Flags flags) {
    model.IsInMachine = flags.InMachine;
    model.IsInLobby = flags.InLobby;
    model.IsInZelvo = flags.InZelvo;
    model.IsInGemClub = flags.InGemClub;
}

TEST_F(GoToScreen, TheFlagsFollowTheTargetAndAFailedLoadLeavesThePlayerWhereTheyWere) {
    struct Case {
        const char* Name;
        std::function<void()> Publish;
        Flags Before, After;
        const char* Shown;        // the active scene afterwards
        bool LobbyFirst = false;  // the lobby is already the active scene
    };
    // Returns an action and does not publish yet, so the table can hold it until its row has been
    // set up. The type is captured by value because the parameter is gone by then.
    auto screen = [](eScreenType type) {
        return [type] { EventsManager::Instance().Publish(NotificationNames::GoToScreen, type); };
    };
    // The values are in the order machine, lobby, Zelvo, gem club. Not each flag follows the
    // target: Login clears the machine and Zelvo flags but leaves the lobby and gem club flags
    // true, and a machine leaves the last two alone.
    const Case cases[] = {
        {"Login", screen(eScreenType::Login), {true, true, true, true}, {false, true, false, true}, "Login"},
        {"a machine named by a text",
         [] { EventsManager::Instance().Publish<std::string>(NotificationNames::GoToScreen, "Machine7"); },
         {false, true, true, true},
         {true, false, true, true},
         "Machine7"},
        {"the TV room",
         screen(eScreenType::Zelvo_VevovAzezuvi),
         {false, true, false, true},
         {true, false, true, true},
         "Zelvo_VevovAzezuvi"},
        {"the lobby from elsewhere",
         screen(eScreenType::Lobby),
         {true, false, true, true},
         {false, true, false, false},
         "Lobby"},
        {"the lobby again",
         screen(eScreenType::Lobby),
         {false, true, false, false},
         {false, false, false, false},
         "Lobby",
         true},
        {"the VIP lobby",
         screen(eScreenType::GemClubLobby),
         {false, true, false, true},
         {false, false, false, true},
         "GemClubLobby"},
        {"a screen that isn't there",
         screen(eScreenType::FireWheel),
         {false, true, false, false},
         {false, true, false, false},
         "Login"},
    };
    for (const Case& each : cases) {
        Restart();
        // FireWheel is not among these scenes, which is what makes the last row fail.
        for (const char* name : {"Lobby", "GemClubLobby", "Machine7", "Zelvo_VevovAzezuvi"}) AddScene(name);
        if (each.LobbyFirst) {
            screen(eScreenType::Lobby)();
            journey->Step();
        }
        // Keeps the scene object itself, because a name can't tell a lobby that was loaded again
        // from one that was left alone.
        const Ref<Object> before = GetScenes().Active();
        // Written after the optional first trip to the lobby, since that trip changes the flags
        // too.
        Write(Screens(), each.Before);
        // Open before each request, so the check below proves that the settings flag is cleared
        // even when the load fails.
        Screens().IsSettingsOpen = true;
        each.Publish();
        journey->Step(2);
        EXPECT_EQ(Read(Screens()), each.After) << each.Name;
        EXPECT_FALSE(Screens().IsSettingsOpen) << each.Name << ": a back press would be swallowed";
        ASSERT_TRUE(GetScenes().Active()) << each.Name;
        EXPECT_EQ(GetScenes().Active()->Name(), each.Shown) << each.Name;
        // One scene is left in each case: the target replaces what was there and is not added to
        // it.
        EXPECT_EQ(GetScenes().Loaded().size(), 1u) << each.Name;
        const bool failed = std::string(each.Name) == "a screen that isn't there";
        EXPECT_EQ(before == GetScenes().Active(), failed) << each.Name << ": a new scene replaces the old";
        // The sum counts a dialog that still waits as well as one already on screen. It has to be
        // 1 after the failure and 0 otherwise.
        EXPECT_EQ(DialogManager::Instance().Queued() + DialogManager::Instance().IsShowingDialog(), failed)
            << each.Name << ": only a failure tells the player";
    }
}

}  // namespace
}  // namespace Quimbel
