/*
 * Checks that the device id is 16 lowercase hex digits, is kept in the storage folder and differs
 * in another folder.
 */
#include "platform/services/device/device_data_provider.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/config/app_config.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/storage/key_value_store.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

TEST(AndroidDeviceDataProvider, KeepsOneRandomIdPerDataFolder) {
    Testing::ScratchFolder first, second;
    Storage::SetFolder(first.Path());
    const std::string id = AndroidDeviceDataProvider().GetDeviceID();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;
    // Clearing the app-local state stands for a new start: the second read has to find the id in
    // the folder, not in memory.
    ResetAppLocals();
    EXPECT_EQ(AndroidDeviceDataProvider().GetDeviceID(), id);

    Storage::SetFolder(second.Path());
    EXPECT_NE(AndroidDeviceDataProvider().GetDeviceID(), id);
    EXPECT_EQ(AndroidDeviceDataProvider().GetAppVersion(), AppConfig::AppVersion);
    ResetAppLocals();
    Storage::SetFolder({});
}

}  // namespace
}  // namespace Quimbel
