/*
 * Checks how PlayerPrefsHelper encodes typed values, where they are stored and what a read gives
 * when a value is absent or does not fit. The fixture points the storage at a scratch folder, and
 * ResetAppLocals plays a restart, so that later reads must come from the files. Ordinary values
 * sit under the key's member name in the "preferences" store, while the Apple token is kept in
 * secrets.json. A read without a default returns an optional and parses JSON; a parse that fails
 * is logged and published as an analytics report.
 */
#include "core/prefs/player_prefs_helper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/prefs/player_prefs_json.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/storage/key_value_store.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

class PlayerPrefsHelperTest : public ::testing::Test {
protected:
    // The folder is a member, so it exists before this body runs, and the storage is redirected
    // before a test can open a store.
    PlayerPrefsHelperTest() { Storage::SetFolder(_folder.Path()); }
    // The app locals go first, while the storage still points at the scratch folder. The folder
    // itself is destroyed after this body, as members are.
    ~PlayerPrefsHelperTest() override {
        ResetAppLocals();
        Storage::SetFolder({});
    }

    // The store beneath the helper, to check the encoding without the helper's own reading.
    KeyValueStore& Preferences() { return Storage::Open("preferences"); }
    // Flushes first, so that values still in memory reach the file. A file that cannot be opened
    // reads as empty text.
    std::string FileText(std::string_view name) const {
        Storage::Flush();
        std::stringstream text;
        text << std::ifstream(_folder.Path() / name).rdbuf();
        return text.str();
    }

    Testing::ScratchFolder _folder;
};

TEST_F(PlayerPrefsHelperTest, StoresEachValueInItsEncodingUnderTheMemberName) {
    using K = PlayerPrefsKey;
    PlayerPrefsHelper::Set(K::PrivacyApproved, true);
    EXPECT_EQ(Preferences().GetFloat("PrivacyApproved"), 1.0f);
    // The default is the opposite of the stored value here and below, so a read that fell back to
    // it would fail.
    EXPECT_TRUE(PlayerPrefsHelper::Get(K::PrivacyApproved, false));
    PlayerPrefsHelper::Set(K::PrivacyApproved, false);
    EXPECT_FALSE(PlayerPrefsHelper::Get(K::PrivacyApproved, true));

    // The argument's type picks the encoding: an int, a float and text each go to their own kind
    // of entry, while the bool above is stored as the float 1.
    PlayerPrefsHelper::Set(K::SpinCounter, 3);
    PlayerPrefsHelper::Set(K::MusicVolume, 0.5f);
    PlayerPrefsHelper::Set(K::SpinCounterDate, "12/29/2025");
    PlayerPrefsHelper::Set<std::string>(K::FacebookToken, "");
    EXPECT_EQ(Preferences().GetInt("SpinCounter"), 3);
    EXPECT_EQ(Preferences().GetFloat("MusicVolume"), 0.5f);
    EXPECT_EQ(Preferences().GetText("SpinCounterDate"), "12/29/2025");
    EXPECT_EQ(Preferences().GetText("FacebookToken"), "\"\"");

    // Restarted, every value reads back; a stored "\"\"" and a value of another kind read as the default.
    ResetAppLocals();
    // The default's type picks the kind to read. SpinCounter holds the int 3, so asking with 2.0f
    // gives 2.0f, with no conversion to 3.0f.
    EXPECT_EQ(PlayerPrefsHelper::Get(K::SpinCounter, 0), 3);
    EXPECT_EQ(PlayerPrefsHelper::Get(K::MusicVolume, 1.0f), 0.5f);
    EXPECT_EQ(PlayerPrefsHelper::Get(K::SpinCounterDate, ""), "12/29/2025");
    EXPECT_EQ(PlayerPrefsHelper::Get(K::FacebookToken, "none"), "none");
    EXPECT_EQ(PlayerPrefsHelper::Get(K::SpinCounter, 2.0f), 2.0f);
    EXPECT_EQ(PlayerPrefsHelper::Get(K::MusicVolume, 7), 7);

    // Never written.
    EXPECT_TRUE(PlayerPrefsHelper::Get(K::FirstLogIn, true));
    EXPECT_EQ(PlayerPrefsHelper::Get(K::AppleId, ""), "");

    PlayerPrefsHelper::Remove(K::SpinCounter);
    EXPECT_EQ(PlayerPrefsHelper::Get(K::SpinCounter, -1), -1);
}

TEST_F(PlayerPrefsHelperTest, ReadsJsonBackAndReportsJsonThatDoesNotRead) {
    PlayerPrefsHelper::Set<std::vector<int>>(PlayerPrefsKey::PurchaseProof, {4, 5});
    EXPECT_EQ(PlayerPrefsHelper::Get<std::vector<int>>(PlayerPrefsKey::PurchaseProof), (std::vector{4, 5}));
    // A key that was never written gives no value.
    EXPECT_EQ(PlayerPrefsHelper::Get<std::vector<int>>(PlayerPrefsKey::PurchaseProductID), std::nullopt);

    std::vector<AnalyticsVo> reports;
    EventsManager::Instance().Subscribe(NotificationNames::SendAnalytics,
                                        [&](const AnalyticsVo& report) { reports.push_back(report); });
    // Passed as text, the brace is stored as it stands. Read as a vector it is an unfinished
    // object, so the parse fails.
    PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseProof, "{");
    // Capturing starts after the write, so the one line expected below comes from the read.
    Testing::LogCapture log;
    EXPECT_EQ(PlayerPrefsHelper::Get<std::vector<int>>(PlayerPrefsKey::PurchaseProof), std::nullopt);

    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].Text;
    EXPECT_EQ(log.Lines()[0].Level, Log::Level::Error);
    // The type name is matched only up to "std::vector<int", which leaves open how the allocator
    // is spelled.
    EXPECT_NE(
        line.find("] [PlayerPrefsHelper]: Exception while deserializing object of type 'std::vector<int"),
        std::string::npos)
        << line;
    EXPECT_NE(line.find(". \r\nInput string: '{'. "), std::string::npos) << line;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].TriggerEventName, "PlayerPrefsHelper");
}

TEST_F(PlayerPrefsHelperTest, TheAppleTokenIsKeptPrivateAndNeverLogged) {
    // Starts with a brace like the broken JSON above, so reading it as JSON fails and takes the
    // path that logs its input.
    PlayerPrefsHelper::Set(PlayerPrefsKey::AppleToken, "{eyJhbGciOi-secret");
    PlayerPrefsHelper::Set(PlayerPrefsKey::AppleId, "000123.apple");
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleToken, ""), "{eyJhbGciOi-secret");

    EXPECT_EQ(FileText("preferences.json").find("secret"), std::string::npos);
    EXPECT_NE(FileText("secrets.json").find("\"AppleToken\""), std::string::npos);
    // Zeroed, so a failed stat leaves mode 0 and fails the check. The mask drops the file type
    // bits, and 0600 lets only the owner read and write.
    struct stat status {};
    ::stat((_folder.Path() / "secrets.json").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    Testing::LogCapture log;
    // For other keys this failure quotes the input string in the log. Here both ends of the token
    // are searched for, so a shortened quote would be found too.
    EXPECT_EQ(PlayerPrefsHelper::Get<std::string>(PlayerPrefsKey::AppleToken), std::nullopt);
    EXPECT_EQ(log.All().find("secret"), std::string::npos) << log.All();
    EXPECT_EQ(log.All().find("eyJ"), std::string::npos) << log.All();

    PlayerPrefsHelper::Remove(PlayerPrefsKey::AppleToken);
    // Restarted after the removal, so the token must be gone from the storage and not just from
    // memory, while its neighbour stays.
    ResetAppLocals();
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleToken, ""), "");
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::AppleId, ""), "000123.apple");
}

}  // namespace
}  // namespace Quimbel
