#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/engine/storage/paths.h"
#include "tests/lobby/lobby_fixture.h"

// A machine that is not on the device: its mark, its download from the sandbox's content host with
// progress on the icon, and a cache that outlives the run; a damaged download installs nothing.
namespace Quimbel {
namespace {

namespace fs = std::filesystem;

class MachineDownloadJourney : public Testing::LobbyTest {
protected:
    // A machine's two files take about a second to come.
    MachineDownloadJourney() {
        // The picture's 4000 bytes make up nearly all of a machine, so this pace stretches the
        // download over many frames.
        sandbox->PaceContent(4000);
        for (const char* folder : {"treasure_cove", "dragon_peak"}) {
            fs::create_directories(machines.Path() / folder / "pictures");
            // The stream is a temporary, so the file is closed and complete at the end of the
            // statement.
            std::ofstream(machines.Path() / folder / "machine.json") << R"({"title":"A machine"})";
            std::ofstream(machines.Path() / folder / "pictures" / "reels.svg") << std::string(4000, 'x');
        }
    }
    // Where a machine's files land once installed, below the test's own home and not in the user's
    // cache.
    fs::path Installed(const std::string& address) const {
        return home->Path() / "XDG_CACHE_HOME" / "lumora" / address;
    }
    void TapIcon(const std::string& address) {
        journey->Tap(Icon(address));
        Step();
    }
};

TEST_F(MachineDownloadJourney, AMachineDownloadsWithProgressOnItsIconAndIsThereAfterARestart) {
    EnterLobby();
    const std::string icon = Icon("MachineTreasureCove");
    EXPECT_TRUE(journey->Shows(icon + "/Download"));
    EXPECT_FALSE(journey->Shows(Icon("MachineLuckyFruits") + "/Download"))
        << "a machine without files is there";
    TapIcon("MachineTreasureCove");
    EXPECT_TRUE(journey->Shows(icon + "/Loading"));
    EXPECT_FALSE(journey->Shows(icon + "/Download"));
    // A second tap while the download runs; the count of two further down shows that it fetched
    // nothing again.
    TapIcon("MachineTreasureCove");
    // The bar fills with the bytes as they come, not only at the end.
    std::vector<float> fill;
    // The condition runs again and again while waiting, so it also serves to sample the bar's
    // fill.
    WaitUntil("the download", [&] {
        fill.push_back(journey->Get(icon + "/Loading/Progress/Fill").Scale.x);
        return !journey->Shows(icon + "/Loading");
    });
    // Sorted samples mean that the bar never went back; standing still for some frames is allowed.
    EXPECT_TRUE(std::ranges::is_sorted(fill));
    // A bar that jumped from empty to full would give no samples between 0.1 and 0.9, so twenty of
    // them show real progress.
    EXPECT_GE(std::ranges::count_if(fill, [](float part) { return part > 0.1f && part < 0.9f; }), 20);
    EXPECT_EQ(sandbox->ContentDownloads("MachineTreasureCove"), 2)
        << "one download of each file, however often tapped";
    EXPECT_FALSE(journey->Shows(icon + "/Download"));
    EXPECT_TRUE(fs::exists(Installed("MachineTreasureCove") / "pictures" / "reels.svg"));

    // The game is run again with the same home. The guest is already signed in, so there is no
    // button to tap this time.
    EnterLobby(false);
    EXPECT_FALSE(journey->Shows(icon + "/Download")) << "the bundle is still on the device";
    EXPECT_EQ(sandbox->ContentDownloads("MachineTreasureCove"), 2);
}

TEST_F(MachineDownloadJourney, ADamagedDownloadInstallsNothingAndOffersTheUpdate) {
    EnterLobby();
    sandbox->CorruptContent("MachineDragonPeak");
    TapIcon("MachineDragonPeak");
    const std::string dialog = std::string(Testing::DialogRoot) + "/GenericDialog/Panel";
    WaitUntil("the update dialog", [&] { return journey->Shows(dialog); });
    EXPECT_EQ(journey->Text(dialog + "/Title"), "Oh No!");
    // The whole folder must be missing, so that a later run can't take a half-installed machine
    // for a good one.
    EXPECT_FALSE(fs::exists(Installed("MachineDragonPeak")));
    EXPECT_TRUE(journey->Shows(Icon("MachineDragonPeak") + "/Loading"))
        << "the spinner stays until the next try";
}

TEST_F(MachineDownloadJourney, ADownloadedMachineOpensBehindThePreloaderOnTheNextTap) {
    // The fixture's folder has just a title and a picture full of "x", so the real machine is put
    // in its place before the lobby opens.
    fs::remove_all(machines.Path() / "treasure_cove");
    fs::copy(ContentFolder() / "machines" / "treasure_cove", machines.Path() / "treasure_cove",
             fs::copy_options::recursive);
    EnterLobby();
    // The first tap does no more than download; it takes the second one to open the machine.
    TapIcon("MachineTreasureCove");
    WaitUntil("the download", [&] { return !journey->Shows(Icon("MachineTreasureCove") + "/Loading"); });
    Step(30);
    TapIcon("MachineTreasureCove");
    EXPECT_TRUE(journey->Shows("Lobby/Preloader")) << "it blocks the lobby while the machine loads";
    WaitUntil(
        "the machine", [&] { return journey->Find("MachineTreasureCove") != nullptr; }, 20);

    // Back in the lobby the machine is on the device: its icon offers no download again.
    WaitUntil(
        "the way home", [&] { return journey->Shows("MachineTreasureCove/Canvas/TopBar/Home"); }, 20);
    journey->Tap("MachineTreasureCove/Canvas/TopBar/Home");
    WaitUntil(
        "the lobby again", [&] { return journey->Find(Icon("MachineTreasureCove")) != nullptr; }, 20);
    Step(30);
    // Both marks are checked, as a fresh icon must show neither an offer to download nor a
    // download still running.
    EXPECT_FALSE(journey->Shows(Icon("MachineTreasureCove") + "/Download"));
    EXPECT_FALSE(journey->Shows(Icon("MachineTreasureCove") + "/Loading"));
}

}  // namespace
}  // namespace Quimbel
