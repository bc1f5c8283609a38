/*
 * Checks how start-up reports the lobby download: the progress on the two displays, the event that
 * opens the lobby gate, and the retry after a failure. The first test sets the progress of the
 * shared operation by hand and reads the texts. The others run the whole application, started by
 * each test itself so that it can subscribe and arrange the bundles beforehand. A fetcher under
 * the test's control stands in for the network, and the test decides when its download ends.
 */
#include <gtest/gtest.h>

#include "app/application.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/startup/addressables_helper.h"
#include "core/startup/loading_bar.h"
#include "platform/net/bundles/content_bundles.h"
#include "tests/journeys/journey_test.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

using Percentages = Testing::EngineTest;

// The loading bar writes whole percents; the start-up screen up to two decimals and nothing at zero.
TEST_F(Percentages, TheBarAndTheStartupScreenWriteTheProgressEachInItsOwnWay) {
    Object& scene = Scene();
    Object& track = scene.AddChild("Track");
    Object& fill = track.AddChild("Fill");
    Object& empty = track.AddChild("Empty");
    Object& full = track.AddChild("Full");
    // Empty stays at 0 and Full lies at 200, so the fill's position must be 200 times the
    // progress.
    full.Position.x = 200;
    auto& barText = scene.AddChild("BarText").Add<Label>();
    auto& startupText = scene.AddChild("StartupText").Add<Label>();
    auto& bar = scene.Add<LoadingBar>();
    bar.LoaderFillRect = fill;
    bar.LoaderText = barText;
    bar.StartPos = empty;
    bar.EndPos = full;
    AddressablesHelper& helper = AddressablesHelper::Instance();
    // Both displays take their progress from this one operation: the bar in its own frame update,
    // the start-up text when ShowPercentage is called.
    helper.async = std::make_shared<Operation>();

    struct Case {
        float Progress;
        const char* Bar;
        const char* Startup;
    };
    // At 0.999 the bar rounds 99.9 up to 100 while the start-up text keeps the decimal. At 0 the
    // bar writes the sign without a digit, and the start-up text is not written at all.
    for (const Case& each :
         {Case{0.5f, "50%", "50%"}, Case{0.123f, "12%", "12.3%"}, Case{0, "%", "untouched"},
          Case{0.999f, "100%", "99.9%"}, Case{1, "100%", "100%"}}) {
        helper.async->Progress = each.Progress;
        // The label is reset in each round, or the text of the round before would hide whether a
        // zero progress writes anything.
        startupText.SetText("untouched");
        Frames();
        helper.ShowPercentage(startupText);
        EXPECT_EQ(barText.Text(), each.Bar) << each.Progress;
        EXPECT_EQ(startupText.Text(), each.Startup) << each.Progress;
        EXPECT_FLOAT_EQ(fill.Position.x, 200 * each.Progress) << each.Progress;
    }
}

class StartupJourney : public Testing::JourneyTest {
protected:
    // The application is not started here, so the subscription is in place before the first
    // download can report.
    StartupJourney() : JourneyTest({.Start = false}) {
        EventsManager::Instance().Subscribe<std::string>(NotificationNames::ValidateBeforeLobby,
                                                         [this](const std::string& source) {
                                                             // Other sources may publish the same notification;
                                                             // only the lobby's is counted.
                                                             if (source == "lobbyReady") ++lobbyReady;
                                                         });
    }
    ContentBundles& Bundles() { return journey->App().Project().Get<ContentBundles>(); }
    int lobbyReady = 0;
};

TEST_F(StartupJourney, TheBarFillsAndTheLobbyGateHearsOfEachDownload) {
    journey->App().Start();
    const std::string bar = "Login/InitScreen/LoadingBar/Meter";
    std::vector<float> fills;
    journey->WaitUntil("the bar to read 100%", [&] {
        // The condition also collects a sample each time it is tried. The bar does not exist at
        // first, so both the fill and the text are looked up only once they are found.
        if (Object* fill = journey->Find(bar + "/Track/Fill")) fills.push_back(fill->Position.x);
        return journey->Find(bar) && journey->Text(bar + "/Text") == "100%";
    });
    // The start-up and the login screens each ask; the second finds the content there and still reports.
    journey->WaitUntil("both screens' downloads", [&] { return lobbyReady == 2; });
    ASSERT_FALSE(journey->Audio().Played().empty());
    // The first sound of the whole run, which must be the looping kind of source rather than a
    // one-time effect, at a tenth of full volume.
    const PlayedSound& music = journey->Audio().Played().front();
    EXPECT_EQ(music.Clip, "InitMusic");
    EXPECT_FALSE(music.OneShot);
    EXPECT_FLOAT_EQ(music.Volume, 0.1f);
    ASSERT_GE(fills.size(), 10u) << "the bar shows the fill as it goes";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_LT(fills[fills.size() / 2], 0) << "half way, part of the fill is still hidden";
    EXPECT_FLOAT_EQ(journey->Get(bar + "/Track/Fill").Position.x,
                    journey->Get(bar + "/Track/Full").Position.x);

    // The login screen asks again after a logout: the content is there, and still reports later.
    AddressablesHelper::Instance().InitLobbyAssets();
    // Content that is already there does not report within the call. Callers can count on the
    // notification arriving in a later frame.
    EXPECT_EQ(lobbyReady, 2);
    journey->WaitUntil("the third download", [&] { return lobbyReady == 3; });
}

// A fetcher that is told when its one download ends.
struct ManualFetcher final : BundleFetcher {
    std::vector<OperationHandle> Fetches;
    OperationHandle Fetch(const std::string&, const RemoteBundle&) override {
        // The stored handle and the returned one share a single operation, so succeeding the
        // stored one ends the download the bundles are waiting for.
        return Fetches.emplace_back(std::make_shared<Operation>());
    }
    // The size query has already succeeded when it is returned, so only the download itself is
    // left waiting. Its 2,500,000 bytes appear as a DownloadSize of 2.5, which is in millions.
    OperationHandle MissingBytes(const std::string&, const RemoteBundle&) override {
        auto size = std::make_shared<Operation>();
        size->Bytes = 2'500'000;
        size->Succeed();
        return size;
    }
    bool IsCached(const std::string&, const RemoteBundle&) const override { return true; }
};

TEST_F(StartupJourney, AFailedLobbyDownloadOffersARetryThatDownloadsAgain) {
    // Both bundle settings must come before Start, which sets the lobby download going.
    Bundles().SetFetcher(nullptr);  // nothing can fetch the lobby: its download fails
    Bundles().AddRemote("Lobby", {});
    journey->App().Start();
    const std::string dialog = std::string(Testing::DialogRoot) + "/GenericDialog/Panel";
    journey->WaitFor(dialog);
    EXPECT_EQ(journey->Text(dialog + "/Title"), "Oops!");
    EXPECT_EQ(lobbyReady, 0);

    journey->Wait(0.7f);
    journey->Back();
    journey->Step();
    EXPECT_TRUE(journey->Shows(dialog)) << "the back key would leave the player on the loading bar";

    auto fetcher = std::make_shared<ManualFetcher>();
    // The new fetcher has to be in place before the tap, because closing the dialog is what starts
    // the download again.
    Bundles().SetFetcher(fetcher);
    journey->Tap(dialog + "/Close");
    // Stops the test here if nothing was fetched, since the first handle is used below.
    ASSERT_EQ(fetcher->Fetches.size(), 1u);
    EXPECT_FLOAT_EQ(AddressablesHelper::Instance().DownloadSize, 2.5f);
    fetcher->Fetches[0]->Succeed();
    // No step lies between the success and this check: a finished download reports within the same
    // call.
    EXPECT_EQ(lobbyReady, 1);
    EXPECT_FALSE(journey->App().Project().Get<ScreensAndDialogsModel>().IsBlockedToExit);
}

}  // namespace
}  // namespace Quimbel
