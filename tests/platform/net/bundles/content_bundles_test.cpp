/*
 * These tests check how content is asked for by address and how the returned operation reports
 * progress, success or failure. The fixture knows one address of each kind: a registered scene,
 * built-in content and a remote bundle. It sets no fetcher, so remote requests fail unless a test
 * supplies one. Operations are polled across frames, because an answer must not arrive inside the
 * call that asked for it.
 */
#include "platform/net/bundles/content_bundles.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

class Bundles : public Testing::EngineTest {
protected:
    Bundles() : bundles(*engine) {
        engine->GetScenes().Register("Screen", [](Object&) {});
        bundles.AddBuiltIn("Content");
        bundles.AddRemote("Machine", {{{"reels.json", "https://cdn.invalid/reels.json", "00", 10}}});
    }
    ContentBundles bundles;
};

TEST_F(Bundles, EveryOperationCompletesInALaterFrame) {
    // Without a simulated duration, built-in content is ready by the first check after Frames(),
    // like the other cases in the table.
    bundles.BuiltInSeconds = 0;
    struct Case {
        const char* Name;
        std::function<OperationHandle()> Ask;
        const char* Error;  // empty: succeeds
    };
    const Case cases[] = {
        {"a registered scene", [&] { return bundles.DownloadDependencies("Screen"); }, ""},
        {"built-in content", [&] { return bundles.DownloadDependencies("Content"); }, ""},
        {"the size of built-in content", [&] { return bundles.GetDownloadSize("Content"); }, ""},
        {"remote content, nothing to fetch it", [&] { return bundles.DownloadDependencies("Machine"); },
         "nothing can fetch it"},
        {"the size of remote content", [&] { return bundles.GetDownloadSize("Machine"); },
         "nothing can measure it"},
        {"an unknown address", [&] { return bundles.DownloadDependencies("Nowhere"); }, "no content"},
    };
    for (const Case& each : cases) {
        // Asked twice: content that is ready already still answers later, never inside the call.
        for (int time = 0; time < 2; ++time) {
            OperationHandle work = each.Ask();
            EXPECT_FALSE(work->IsDone()) << each.Name;
            Frames();
            ASSERT_TRUE(work->IsDone()) << each.Name;
            EXPECT_EQ(work->Succeeded(), std::string(each.Error).empty()) << each.Name;
            // Searching for an empty string finds it at position 0, so this check passes for the
            // rows that succeed and matches the message only for those that fail.
            EXPECT_NE(work->Error().find(each.Error), std::string::npos)
                << each.Name << ": " << work->Error();
            if (work->Succeeded()) {
                EXPECT_EQ(work->Bytes, 0) << each.Name;
            }
        }
    }
}

TEST_F(Bundles, BuiltInContentFillsItsProgressBeforeItCompletes) {
    bundles.BuiltInSeconds = 0.5f;
    OperationHandle download = bundles.DownloadDependencies("Content");
    std::vector<float> seen;
    // Half a second in steps of 0.05 gives about ten samples. The cap of 100 keeps the test from
    // hanging if the operation never completes.
    while (!download->IsDone() && seen.size() < 100) {
        Frames(1, 0.05f);
        seen.push_back(download->Progress);
    }
    ASSERT_TRUE(download->Succeeded());
    EXPECT_GE(seen.size(), 9u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The middle sample must lie near one half, which rules out progress that stays at 0 and then
    // jumps to 1 at the end.
    EXPECT_GT(seen[seen.size() / 2], 0.3f);
    EXPECT_LT(seen[seen.size() / 2], 0.7f);
    EXPECT_EQ(seen.back(), 1);
}

// Hands out fetches that the test moves along itself.
class HeldFetcher final : public BundleFetcher {
public:
    OperationHandle Fetch(const std::string&, const RemoteBundle&) override { return fetch; }
    OperationHandle MissingBytes(const std::string&, const RemoteBundle&) override { return fetch; }
    bool IsCached(const std::string&, const RemoteBundle&) const override { return false; }
    // Both kinds of request return this one operation, so whatever the test does to it is what the
    // bundles see from their fetcher.
    OperationHandle fetch = std::make_shared<Operation>();
};

TEST_F(Bundles, ADownloadAskedForBeforeTheCatalogueFollowsItsBytesAsTheyCome) {
    auto fetcher = std::make_shared<HeldFetcher>();
    bundles.SetFetcher(fetcher);
    auto catalogue = std::make_shared<Operation>();
    bundles.AwaitCatalogue(catalogue);
    // The address is unknown at this point. The pending catalogue makes the request wait, where it
    // would otherwise fail with no content; the entry is added before the catalogue succeeds, so
    // that the lookup then finds it.
    OperationHandle download = bundles.DownloadDependencies("MachineLate");
    Frames(2);
    bundles.AddRemote("MachineLate", {{{"reels.json", "https://cdn.invalid/late.json", "00", 10}}});
    catalogue->Succeed();
    std::vector<float> seen;
    for (const float progress : {0.25f, 0.5f, 0.75f}) {
        fetcher->fetch->Progress = progress;
        // Progress is carried from the fetch to the waiting download by the frame, so each value
        // needs one before it can be read.
        Frames();
        seen.push_back(download->Progress);
    }
    EXPECT_FALSE(download->IsDone());
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    fetcher->fetch->Progress = 1;
    fetcher->fetch->Succeed();
    // No frame runs between the fetch's success and this check: completion passes straight through
    // to the download, unlike progress.
    EXPECT_TRUE(download->Succeeded());
    EXPECT_EQ(download->Progress, 1);
}

TEST_F(Bundles, ARemoteSceneThatIsNotOnTheDeviceLeavesTheLoadedScenes) {
    Object& shown = Scene("Shown");
    // The scene is registered under the same address as the remote bundle, so the load could build
    // it. It must still fail, since the bundle cannot be fetched, and it must fail before a Single
    // load gives up the scene on display.
    engine->GetScenes().Register("Machine", [](Object&) {});
    SceneLoadHandle load = bundles.LoadScene("Machine", LoadMode::Single);
    Frames(2);
    ASSERT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(engine->GetScenes().Find("Shown"), &shown);
    EXPECT_FALSE(engine->GetScenes().Find("Machine"));
}

}  // namespace
}  // namespace Quimbel
