/*
 * Checks that a key-value store kept in a JSON file returns what was put in it after being opened
 * again, and what it does with damaged files, failed writes and file permissions. Each store test
 * works in a scratch folder, and a restart is played by opening a second store on the same file or
 * by ResetAppLocals. The last test checks the data folder's path under different environment
 * variables.
 */
#include "platform/engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/engine/base/app_local.h"
#include "platform/engine/storage/paths.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File(std::string_view name = "settings.json") const {
        return _folder.Path() / name;
    }
    static void Write(const std::filesystem::path& path, std::string_view text) {
        std::ofstream(path) << text;
    }
    static unsigned Mode(const std::filesystem::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 0777;
    }

    Testing::ScratchFolder _folder;
};

TEST_F(KeyValueStoreTest, KeepsEachKindThroughARestart) {
    {
        KeyValueStore store(File());
        store.SetText("Name", "Ada \"quoted\" \u00e9");
        store.SetFloat("Volume", 1.0f);
        store.SetFloat("Ratio", 0.1f);
        store.SetInt("Count", -7);
        store.SetInt("Gone", 1);
        store.Remove("Gone");
        store.Remove("NeverThere");
    }
    const KeyValueStore store(File());
    EXPECT_EQ(store.GetText("Name"), "Ada \"quoted\" \u00e9");
    // A whole float stays a float, and exactly the value written.
    EXPECT_EQ(store.GetFloat("Volume"), 1.0f);
    // The kind is stored with the value: 1.0 is not offered as an int, nor -7 as text.
    EXPECT_EQ(store.GetInt("Volume"), std::nullopt);
    EXPECT_EQ(store.GetFloat("Ratio"), 0.1f);
    EXPECT_EQ(store.GetInt("Count"), -7);
    EXPECT_EQ(store.GetText("Count"), std::nullopt);
    EXPECT_FALSE(store.Contains("Gone"));
}

TEST_F(KeyValueStoreTest, ReadsADamagedFileAsEmptyAndKeepsItAside) {
    // Cut-off JSON, an empty file, valid JSON that is not an object, and raw bytes all get the
    // same treatment.
    for (const std::string_view damaged : {"{\"Name\": {\"text\": \"Ad", "", "[1, 2]", "\x01\xff"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(damaged)));
        // Removes the last round's copy, so that finding one below proves this round made it.
        std::filesystem::remove(File("settings.json.damaged"));
        Write(File(), damaged);
        Testing::LogCapture log;
        KeyValueStore store(File());

        EXPECT_FALSE(store.Contains("Name"));
        ASSERT_EQ(log.Lines().size(), 1u) << log.All();
        EXPECT_NE(log.Lines()[0].Text.find("damaged"), std::string::npos) << log.All();
        EXPECT_TRUE(std::filesystem::exists(File("settings.json.damaged")));

        store.SetText("Name", "Ada");
        EXPECT_EQ(KeyValueStore(File()).GetText("Name"), "Ada");
    }
}

TEST_F(KeyValueStoreTest, SkipsOnlyTheEntriesOfAnUnknownForm) {
    // Bare names no kind, Huge is beyond a 32-bit int's 2,147,483,647 and Two names two kinds at
    // once. The three share a single log entry.
    Write(File(),
          R"({"Good": {"int": 3}, "Bare": 5, "Huge": {"int": 99999999999}, "Two": {"int": 1, "text": "x"}})");
    Testing::LogCapture log;
    const KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("Good"), 3);
    EXPECT_FALSE(store.Contains("Bare") || store.Contains("Huge") || store.Contains("Two"));
    EXPECT_EQ(log.Lines().size(), 1u) << log.All();
}

// A run killed after writing part of the temporary file leaves it beside the last good file.
TEST_F(KeyValueStoreTest, AWriteCutShortLeavesTheOldValues) {
    KeyValueStore(File()).SetInt("Count", 1);
    Write(File("settings.json.tmp"), "{\"Count\": {\"int\": 2");
    ::chmod(File("settings.json.tmp").c_str(), 0666);

    // The stray temporary file says 2; reading 1 shows that the store goes by the settled file.
    // The next save then leaves no temporary file behind.
    KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("Count"), 1);
    store.SetInt("Count", 3);
    EXPECT_EQ(KeyValueStore(File()).GetInt("Count"), 3);
    EXPECT_FALSE(std::filesystem::exists(File("settings.json.tmp")));
}

// Changes are written behind the caller: a burst ends with its latest in the file, and a write that
// fails is told at the next call, the values kept for the run.
TEST_F(KeyValueStoreTest, WritesBehindKeepTheLatestAndTellTheirFailures) {
    {
        KeyValueStore store(File());
        for (int count = 1; count <= 500; ++count) store.SetInt("Count", count);
        // Waits for the writes behind, so a second store can read 500 while the first is still
        // open.
        store.Flush();
        EXPECT_EQ(KeyValueStore(File()).GetInt("Count"), 500);
    }
    // A plain file cannot hold settings.json, so a save under this path fails.
    Write(File("blocker"), "a file where the store's folder would be");
    KeyValueStore store(File("blocker") / "settings.json");
    Testing::LogCapture log;
    store.SetInt("Count", 1);
    store.Flush();
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.Lines()[0].Text.find("Settings not saved"), std::string::npos) << log.All();
    EXPECT_EQ(store.GetInt("Count"), 1);
}

TEST_F(KeyValueStoreTest, AnOwnerOnlyStoreIsReadableByItsOwnerAlone) {
    Write(File("secrets.json.tmp"), "stray");
    ::chmod(File("secrets.json.tmp").c_str(), 0666);
    // Writing into the stray file as it stands would keep its 0666, so a result of 0600 shows that
    // the store sees to the mode itself.
    KeyValueStore(File("secrets.json"), StoreAccess::OwnerOnly).SetText("Token", "t");
    EXPECT_EQ(Mode(File("secrets.json")), 0600u);
}

TEST_F(KeyValueStoreTest, TheApplicationsStoresLiveInTheChosenFolderAndAreReadAgainAfterARestart) {
    Storage::SetFolder(_folder.Path() / "app");
    Storage::Open("preferences").SetFloat("MusicVolume", 0.25f);
    EXPECT_EQ(&Storage::Open("preferences"), &Storage::Open("preferences"));
    Storage::Flush();
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "app" / "preferences.json"));
    EXPECT_EQ(Mode(_folder.Path() / "app"), 0700u);

    // Drops the open stores, so the next Open has to read the file. The chosen folder outlasts the
    // reset and is cleared by hand at the end, or later tests in the process would inherit it.
    ResetAppLocals();
    EXPECT_EQ(Storage::Open("preferences").GetFloat("MusicVolume"), 0.25f);
    ResetAppLocals();
    Storage::SetFolder({});
}

TEST(Paths, FollowTheBaseDirectoryRules) {
    const char* homeVariable = std::getenv("HOME");
    // Copied, because a later setenv or unsetenv may invalidate the pointer getenv gave.
    const std::string home = homeVariable ? homeVariable : "";
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string before = saved ? saved : "";
    struct Case {
        const char* Value;  // of XDG_DATA_HOME; null for unset
        std::filesystem::path Expected;
    };
    ::setenv("HOME", "/home/ada", 1);
    // An absolute XDG_DATA_HOME is used as it is; unset, empty and relative values all fall back
    // to .local/share under HOME.
    for (const Case& row : {Case{"/data", "/data/lumora"}, Case{nullptr, "/home/ada/.local/share/lumora"},
                            Case{"", "/home/ada/.local/share/lumora"},
                            Case{"relative/data", "/home/ada/.local/share/lumora"}}) {
        row.Value ? ::setenv("XDG_DATA_HOME", row.Value, 1) : ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Paths::Data(), row.Expected) << (row.Value ? row.Value : "unset");
    }
    ::setenv("HOME", home.c_str(), 1);
    saved ? ::setenv("XDG_DATA_HOME", before.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace Quimbel
