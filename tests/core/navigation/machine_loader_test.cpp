/*
 * Checks the way from the lobby into a machine. An entry waits for two things, the machine's
 * download and the end of the preloader's entry animation, and loads the scene next to the lobby
 * when both are done; a seat taken after that unloads the lobby scenes. The tests vary the order
 * of these events, let an entry fail, replace one entry with another and watch the preloader's
 * bar. The fixture builds small scenes, counts how often each machine is built and plays the parts
 * of the machine icon and the animation.
 */
#include <gtest/gtest.h>

#include "core/dialogs/generic_dialog.h"
#include "core/navigation/ap_screen_manager.h"
#include "core/navigation/preloader_manager.h"
#include "tests/core/navigation/navigation_fixture.h"

namespace Quimbel {
namespace {

// A fetcher whose downloads end when the test says so.
struct ManualFetcher final : BundleFetcher {
    // One handle serves each Fetch, whatever the bundle. A test moves the bar through its Progress
    // and ends the download with Succeed.
    OperationHandle Download = std::make_shared<Operation>();
    OperationHandle Fetch(const std::string&, const RemoteBundle&) override { return Download; }
    OperationHandle MissingBytes(const std::string&, const RemoteBundle&) override {
        return std::make_shared<Operation>();
    }
    // A bundle counts as cached from the moment the test lets the download succeed.
    bool IsCached(const std::string&, const RemoteBundle&) const override { return Download->Succeeded(); }
};

// The lobby's preloader: a bar whose markers are 432 design units, six world units, apart.
void BuildLobby(Object& root) {
    Object& preloader = root.AddChild("Preloader");
    preloader.Size = {600, 40};
    // Starts hidden; the tests switch it on at the moment they need, before or after the download.
    preloader.SetActive(false);
    auto& manager = preloader.Add<PreloaderManager>();
    manager.Fill = preloader.AddChild("Fill");
    Object& start = preloader.AddChild("Start");
    // The markers lie at -216 and 216, so a half-full bar has its fill at 0 and a full one at 216.
    start.Position.x = -216;
    Object& end = preloader.AddChild("End");
    end.Position.x = 216;
    manager.StartPos = start;
    manager.EndPos = end;
    manager.prcentageText = preloader.AddChild("Text").Add<Label>();
}

// Each test starts with two lobby scenes loaded and the machines merely registered, so a machine
// in the counts or among the loaded scenes got there through the loader.
class MachineLoader : public Testing::NavigationJourney {
protected:
    MachineLoader() {
        AddScene("Lobby", BuildLobby);
        AddScene("GemClubLobby");
        for (const char* machine : {"Machine7", "Machine8"}) {
            // Runs each time the scene is built, so a count of 2 would reveal a double load.
            AddScene(machine, [this, machine](Object&) { ++builds[machine]; });
        }
        GetScenes().Load("Lobby", LoadMode::Single);
        GetScenes().Load("GemClubLobby", LoadMode::Additive);
        journey->Step();
        // A built-in machine is ready after 0.3 seconds, so the waits of 0.6 seconds in the tests
        // outlast the download.
        Bundles().BuiltInSeconds = 0.3f;
    }
    // As a machine icon does: the preloader shows, the machine-start command sets the flags and asks.
    void Enter(const std::string& machine) {
        journey->Get("Lobby/Preloader").SetActive(true);
        // The flags already say "in the machine" before anything has loaded, so a failed entry has
        // to turn them back.
        Screens().IsInMachine = true;
        Screens().IsInLobby = false;
        AP_ScreenManager::Instance().LoadMachineAdditive(machine, false);
    }
    // Reports the end of the preloader's entry, which the tests send by hand to place it before or
    // after the download.
    void EntryEnds() { Preloader().EnterAnimationEnded(); }
    PreloaderManager& Preloader() { return *journey->Get("Lobby/Preloader").Get<PreloaderManager>(); }
    std::string PreloaderText() { return journey->Text("Lobby/Preloader/Text"); }
    float FillX() { return journey->Get("Lobby/Preloader/Fill").Position.x; }
    bool Shows(const std::string& scene) {
        // Find gives null for a scene that is not loaded, which counts as not shown.
        Object* found = GetScenes().Find(scene);
        return found && found->ActiveSelf();
    }

    std::map<std::string, int> builds;
};

TEST_F(MachineLoader, TheSceneLoadsOnceWhicheverEndsSecond) {
    struct Case {
        const char* Name;
        bool AnimationFirst;
    };
    for (const Case each :
         {Case{"the download ends first", false}, Case{"the preloader's entry ends first", true}}) {
        // Each case clears the counts and enters a machine of its own, so a build counted here
        // belongs to this case.
        builds.clear();
        Enter(each.AnimationFirst ? "Machine7" : "Machine8");
        const std::string machine = each.AnimationFirst ? "Machine7" : "Machine8";
        if (each.AnimationFirst) EntryEnds();
        journey->Wait(0.6f);
        if (!each.AnimationFirst) {
            // The 0.6 seconds have covered the download, so the missing entry animation is all
            // that holds the scene back.
            EXPECT_EQ(builds[machine], 0) << each.Name << ": the preloader is still coming in";
            EntryEnds();
            journey->Step();
        }
        EXPECT_EQ(builds[machine], 1) << each.Name;
        EXPECT_TRUE(Shows(machine)) << each.Name;
        EntryEnds();
        journey->Wait(0.5f);
        EXPECT_EQ(builds[machine], 1) << each.Name << ": a later event loads nothing more";
        EXPECT_TRUE(Shows("Lobby")) << each.Name << ": the lobby stays until the seat";
    }
}

TEST_F(MachineLoader, TheSeatUnloadsEveryLobbySceneAndKeepsTheMachine) {
    // The odd capitals show that a lobby scene is known by a name that contains "lobby" in either
    // case, like GemClubLobby.
    AddScene("FancyLOBBYView");
    GetScenes().Load("FancyLOBBYView", LoadMode::Additive);
    journey->Step();
    Enter("Machine7");
    EntryEnds();
    // The seat may be taken only once the machine is in; an earlier one would leave the lobbies
    // loaded.
    journey->WaitUntil("the machine", [&] { return Shows("Machine7"); });
    AP_ScreenManager::Instance().OnSeatTaken();
    journey->Step();
    std::vector<std::string> left;
    for (Object* scene : GetScenes().Loaded()) left.push_back(scene->Name());
    EXPECT_EQ(left, std::vector<std::string>{"Machine7"});
    EXPECT_FALSE(AP_ScreenManager::Exists()) << "the loader goes with its entry";
    // The loader is gone by now, so a late animation event must find nothing to act on and leave
    // the machine alone.
    EventsManager::Instance().Publish(PreloaderEvent{"AnimationEnded"});
    journey->Step();
    EXPECT_TRUE(Shows("Machine7"));
}

// A seat reply before this entry's machine is in belongs to another room: a machine left behind whose
// seat came late, or another player's. It takes no lobby away.
TEST_F(MachineLoader, ASeatBeforeTheMachineIsInKeepsTheLobby) {
    Enter("Machine7");
    AP_ScreenManager::Instance().OnSeatTaken();
    journey->Step();
    EXPECT_TRUE(Shows("Lobby"));
    // The entry goes on as usual after the early seat. That seat must not be remembered, or the
    // lobby would vanish as soon as the machine is in.
    EntryEnds();
    journey->WaitUntil("the machine", [&] { return Shows("Machine7"); });
    EXPECT_TRUE(Shows("Lobby")) << "the early seat does not count";
    AP_ScreenManager::Instance().OnSeatTaken();
    journey->Step();
    EXPECT_FALSE(GetScenes().Find("Lobby"));
    EXPECT_TRUE(Shows("Machine7"));
}

TEST_F(MachineLoader, AMachineThatCanNotBeOpenedLeavesAWorkingLobby) {
    Bundles().AddRemote("Remote", {});  // nothing can fetch it
    Bundles().AddBuiltIn("Hollow");     // its content is there, its scene is not
    const std::string dialog = std::string(Testing::DialogRoot) + "/GenericDialog/Panel";
    // Remote fails while its content is fetched and Hollow when its scene is loaded. Both have to
    // end in the same recovery: a message, no preloader, no spinner and the flags back in the
    // lobby.
    for (const char* machine : {"Remote", "Hollow"}) {
        // Puts the spinner up so that the failure has one to take down.
        DialogManager::Instance().ShowLoading();
        Enter(machine);
        EntryEnds();
        journey->WaitFor(dialog);
        EXPECT_EQ(journey->Text(dialog + "/Title"), "Oops!") << machine;
        EXPECT_FALSE(journey->Shows("Lobby/Preloader")) << machine;
        EXPECT_FALSE(DialogManager::Instance().IsShowingLoading) << machine;
        EXPECT_TRUE(Screens().IsInLobby) << machine;
        EXPECT_FALSE(Screens().IsInMachine) << machine;
        // The two lobby scenes of the fixture, with nothing of the machine beside them.
        EXPECT_EQ(GetScenes().Loaded().size(), 2u) << machine;
        journey->Wait(0.7f);
        // Closes the message, so the next round waits for a new dialog and does not find this one.
        journey->Tap(dialog + "/PositiveHolder/Positive");
    }
    // The next entry starts clean: it waits for its own preloader entry again.
    Enter("Machine7");
    journey->Wait(0.6f);
    // The animation ends of the two failed entries must not count here: the download is done, yet
    // the scene waits.
    EXPECT_EQ(builds["Machine7"], 0);
    EntryEnds();
    journey->Step();
    EXPECT_TRUE(Shows("Machine7"));
}

TEST_F(MachineLoader, AnEntryGivenUpForAnotherIsIgnoredWhenItsDownloadEnds) {
    auto fetcher = std::make_shared<ManualFetcher>();
    Bundles().SetFetcher(fetcher);
    Bundles().AddRemote("Machine7", {});
    Enter("Machine7");
    // Takes the place of the entry for Machine7, whose download is still open.
    Enter("Machine8");
    EntryEnds();
    // This is the first machine's download. Together with the ended animation it would start a
    // load if the loader did not check whose download it is.
    fetcher->Download->Succeed();
    journey->Step(2);
    EXPECT_EQ(builds["Machine8"], 0) << "the first machine's download does not count for the second";
    // Now Machine8's own 0.3 seconds have passed, and it alone is built.
    journey->Wait(0.6f);
    EXPECT_EQ(builds["Machine8"], 1);
    EXPECT_EQ(builds["Machine7"], 0);
}

TEST_F(MachineLoader, APreloaderAfterTheDownloadFillsAtItsOwnPace) {
    // Asked for directly and not through Enter, so the preloader is still hidden while the
    // download runs to its end.
    AP_ScreenManager::Instance().LoadMachineAdditive("Machine7", false);
    journey->Wait(0.6f);
    ASSERT_TRUE(AP_ScreenManager::Instance().DownloadDone);
    journey->Get("Lobby/Preloader").SetActive(true);
    journey->Wait(1);  // half of the six world units at three a second
    // Half of the way lies at 0, midway between the markers. The tolerance of 12 units is just
    // under 3 percent of the 432.
    EXPECT_NEAR(FillX(), 0, 12);
    EXPECT_NEAR(std::stoi(PreloaderText()), 50, 2) << PreloaderText();
    // Makes 2.2 seconds in all, a little more than the two seconds that six units take at three a
    // second.
    journey->Wait(1.2f);
    EXPECT_EQ(PreloaderText(), "100%");
    EXPECT_NEAR(FillX(), 216, 0.01f);
}

TEST_F(MachineLoader, APreloaderBeforeTheDownloadClimbsTo97AndThenFollowsIt) {
    auto fetcher = std::make_shared<ManualFetcher>();
    Bundles().SetFetcher(fetcher);
    Bundles().AddRemote("Machine7", {});
    Enter("Machine7");
    // The download reports no progress yet, so the bar climbs by itself, about 20 percent a
    // second: 50 after 2.5 seconds. At 6.5 seconds it would be past the end, but it stops at 97.
    journey->Wait(2.5f);
    EXPECT_NEAR(std::stoi(PreloaderText()), 50, 2) << PreloaderText();
    journey->Wait(4);
    EXPECT_EQ(PreloaderText(), "97%");
    // Half is less than the 97 already shown, and the bar must not run backwards.
    fetcher->Download->Progress = 0.5f;
    journey->Step();
    EXPECT_EQ(PreloaderText(), "97%") << "the real progress is behind";
    // Now the download is ahead of the 97, so the text follows it: 99.3 percent is shown as 99%.
    fetcher->Download->Progress = 0.993f;
    journey->Step();
    EXPECT_EQ(PreloaderText(), "99%");
    // The end of the download, not its progress, brings the bar to 100% and the fill to the end
    // marker.
    fetcher->Download->Succeed();
    journey->Step();
    EXPECT_EQ(PreloaderText(), "100%");
    EXPECT_NEAR(FillX(), 216, 0.01f);
}

}  // namespace
}  // namespace Quimbel
