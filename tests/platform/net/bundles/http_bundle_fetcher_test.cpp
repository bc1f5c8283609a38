/*
 * These tests run the bundle fetcher against a scripted HTTP client and a scratch cache folder, so
 * that each download's body and status are chosen by the test. Fetch asks for the files a bundle
 * lacks, stages those that match their listed size and digest, and installs the bundle once all
 * are there. Remake swaps in a new fetcher and client over the same folder, which shows what
 * survives a restart. Frames must run after a reply before its effects are checked.
 */
#include "platform/net/bundles/http_bundle_fetcher.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fmt/format.h>
#include <fstream>

#include "tests/platform/engine/engine_fixture.h"
#include "tests/support/fault_guard.h"
#include "tests/support/scripted_http_client.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

namespace fs = std::filesystem;

// Gives the digest as lowercase hex, two digits a byte, so the 32 bytes of SHA-256 become 64
// characters. The zero padding matters: without it a byte such as 0a would yield one digit.
std::string Sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Derives the listed digest and size from the real bytes, so a test that replies with the same
// bytes passes verification and one that replies with others does not.
BundleFile File(const std::string& name, const std::string& bytes) {
    return {name, "https://content.test/bundles/MachineReef/" + name, Sha256(bytes),
            static_cast<std::int64_t>(bytes.size())};
}

// A machine of two files; the test answers each download itself.
class BundleFetcherTest : public Testing::EngineTest {
protected:
    BundleFetcherTest() { Remake(); }

    // As after a restart: a new fetcher over the same cache.
    void Remake() {
        // The old fetcher goes first because its callback reaches the client through http; the
        // client it may still be using must not be replaced beneath it.
        fetcher.reset();
        http = std::make_unique<Testing::ScriptedHttpClient>(*engine);
        fetcher = std::make_unique<HttpBundleFetcher>(
            *engine, [this]() -> HttpClient& { return *http; }, cache.Path());
    }
    void Answer(const std::string& name, std::string body, long status = 200) {
        http->Reply(std::string_view("bundles/MachineReef/" + name),
                    {.Status = status, .Body = std::move(body)});
        Frames(2);
    }
    // Asks how many bytes are still to be downloaded; staged files count as present, even when the
    // bundle is not installed.
    std::int64_t Missing() {
        auto query = fetcher->MissingBytes("MachineReef", bundle);
        Frames(2);
        EXPECT_TRUE(query->Succeeded());
        return query->Bytes;
    }

    const std::string data = R"({"title":"Reef"})";
    const std::string picture = std::string(300, 'p');
    RemoteBundle bundle{{File("machine.json", data), File("pictures/reef.png", picture)}};
    // The folder is declared before the client and the fetcher, so it is destroyed after them and
    // outlives their use of it.
    Testing::ScratchFolder cache;
    std::unique_ptr<Testing::ScriptedHttpClient> http;
    std::unique_ptr<HttpBundleFetcher> fetcher;
};

TEST_F(BundleFetcherTest, AFetchInstallsEveryFileWithProgressAndIsCachedForTheNextRun) {
    EXPECT_EQ(Missing(), static_cast<std::int64_t>(data.size() + picture.size()));
    auto fetch = fetcher->Fetch("MachineReef", bundle);
    EXPECT_EQ(fetcher->Fetch("MachineReef", bundle), fetch) << "a second ask joins the running fetch";
    Answer("machine.json", data);
    EXPECT_FALSE(fetch->IsDone());
    // The first file has 16 of 316 bytes, so progress is about 0.05. It goes by bytes, not by
    // files, which would give one half.
    EXPECT_NEAR(fetch->Progress, data.size() / double(data.size() + picture.size()), 0.01);
    EXPECT_FALSE(fetcher->IsCached("MachineReef", bundle)) << "half a bundle is not installed";
    Answer("pictures/reef.png", picture);
    ASSERT_TRUE(fetch->Succeeded()) << fetch->Error();
    EXPECT_EQ(fetch->Progress, 1);
    std::ifstream in(fetcher->FolderOf("MachineReef") / "pictures/reef.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), picture);

    Remake();
    EXPECT_TRUE(fetcher->IsCached("MachineReef", bundle));
    EXPECT_EQ(Missing(), 0);
    auto again = fetcher->Fetch("MachineReef", bundle);
    Frames(2);
    EXPECT_TRUE(again->Succeeded());
    // Remake also replaced the client, so its request list covers only the time since the restart.
    EXPECT_TRUE(http->Requests().empty()) << "nothing is downloaded twice";
}

TEST_F(BundleFetcherTest, ABrokenFileFailsTheFetchAndInstallsNothing) {
    Testing::ExpectFaults();
    struct Case {
        const char* What;
        std::string Body;
        long Status;
    };
    // The bodies fail in different ways: the first has the listed 300 bytes but other content, the
    // second has too few bytes, and the third comes with status 500.
    for (const Case& each :
         {Case{"a digest mismatch", std::string(300, 'q'), 200},
          Case{"a short file", std::string(100, 'p'), 200}, Case{"a server error", "", 500}}) {
        // In the second and third rounds machine.json has no open transfer left, so the condition
        // below is false and only the picture is answered.
        auto fetch = fetcher->Fetch("MachineReef", bundle);
        // The first file is staged by the first attempt and not asked for again.
        if (http->To("bundles/MachineReef/machine.json").size() == 1 &&
            !http->Requests()[0].Transfer->IsDone())
            Answer("machine.json", data);
        Answer("pictures/reef.png", each.Body, each.Status);
        EXPECT_TRUE(fetch->IsDone() && !fetch->Succeeded()) << each.What;
        EXPECT_FALSE(fetcher->IsCached("MachineReef", bundle)) << each.What;
        // Staged files are kept outside the bundle's final folder, so that folder does not exist
        // until a whole bundle is installed.
        EXPECT_FALSE(fs::exists(fetcher->FolderOf("MachineReef"))) << each.What;
        EXPECT_EQ(Missing(), static_cast<std::int64_t>(picture.size()))
            << each.What << ": the good file stays staged";
    }
}

TEST_F(BundleFetcherTest, AnInterruptedFetchResumesAfterARestartWithTheFilesItLacks) {
    auto fetch = fetcher->Fetch("MachineReef", bundle);
    Answer("machine.json", data);
    // The program ends while the picture is on its way.
    Remake();
    EXPECT_FALSE(fetcher->IsCached("MachineReef", bundle));
    EXPECT_EQ(Missing(), static_cast<std::int64_t>(picture.size()));
    auto resumed = fetcher->Fetch("MachineReef", bundle);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].Path(), "bundles/MachineReef/pictures/reef.png");
    Answer("pictures/reef.png", picture);
    EXPECT_TRUE(resumed->Succeeded());
    EXPECT_TRUE(fetcher->IsCached("MachineReef", bundle));
}

TEST_F(BundleFetcherTest, NamesThatWouldLeaveTheCacheAreRefused) {
    Testing::ExpectFaults();
    // Refused are parent steps, even inside the path, absolute paths, empty parts, an empty name,
    // backslashes and a single dot as a part.
    for (const char* name : {"../evil.json", "/etc/passwd", "a/../../b", "a//b", "", "a\\b", "ok/."})
        EXPECT_FALSE(IsSafeBundlePath(name)) << name;
    EXPECT_TRUE(IsSafeBundlePath("pictures/reef-1.png"));
    RemoteBundle evil{{File("../../escape.txt", data)}};
    auto fetch = fetcher->Fetch("MachineReef", evil);
    Frames(2);
    EXPECT_FALSE(fetch->Succeeded());
    // The name is checked before anything is requested, so a bad entry costs no download.
    EXPECT_TRUE(http->Requests().empty());
    // The address becomes a folder name as well and is held to the same rule; here the refusal can
    // be read without running a frame.
    EXPECT_FALSE(fetcher->Fetch("../Up", bundle)->Succeeded());
}

TEST_F(BundleFetcherTest, TheCatalogueFillsTheBundlesAndQuestionsWaitForIt) {
    ContentBundles bundles(*engine);
    // This shared pointer refers to the fetcher but owns nothing, since its owner part is empty.
    // The fixture's unique_ptr stays the sole owner and outlives the local bundles object.
    bundles.SetFetcher(std::shared_ptr<BundleFetcher>(std::shared_ptr<void>(), fetcher.get()));
    fetcher->LoadCatalogue(bundles, "https://content.test/bundles/catalogue.json");
    auto size = bundles.GetDownloadSize("MachineReef");
    Frames(2);
    EXPECT_FALSE(size->IsDone()) << "the size waits for the catalogue";
    http->Reply(
        std::string_view("bundles/catalogue.json"),
        {.Body = fmt::format(
             R"({{"bundles":[{{"address":"MachineReef","files":[{{"name":"machine.json",)"
             R"("url":"https://content.test/bundles/MachineReef/machine.json","sha256":"{}","bytes":{}}}]}}]}})",
             Sha256(data), data.size())});
    Frames(4);
    EXPECT_TRUE(bundles.IsRemote("MachineReef"));
    ASSERT_TRUE(size->Succeeded());
    // The size comes from the one file listed in the reply, 16 bytes, not from the fixture's
    // bundle of two files.
    EXPECT_EQ(size->Bytes, static_cast<std::int64_t>(data.size()));
}

}  // namespace
}  // namespace Quimbel
