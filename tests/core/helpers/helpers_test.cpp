#include <gtest/gtest.h>

#include <numeric>
#include <regex>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/extensions.h"
#include "core/helpers/gift_randomazer.h"
#include "core/helpers/log_helper.h"
#include "platform/engine/base/app_local.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

TEST(CurrencyHelper, WritesDollarsWithGroupsOfThree) {
    const std::pair<std::int64_t, const char*> whole[] = {
        {1'234'567, "$1,234,567"}, {0, "$0"},           {999, "$999"},
        {1000, "$1,000"},          {-1'234, "$-1,234"}, {INT64_MIN, "$-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, text] : whole) EXPECT_EQ(CurrencyHelper::ComaFormat3(amount), text);
    const std::pair<double, const char*> fractional[] = {
        {1'234.5, "$1,235"}, {2.4, "$2"}, {-0.5, "$-1"}, {1e30, "$9,223,372,036,854,775,807"}};
    for (const auto& [amount, text] : fractional)
        EXPECT_EQ(CurrencyHelper::ComaFormat3(amount), text) << amount;
}

TEST(Extensions, WritesTheMd5OfTheUtf8Bytes) {
    EXPECT_EQ(Extensions::ToMD5("", true), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Extensions::ToMD5("", false), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Extensions::ToMD5("\u00e9", true), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(LogHelper, TagsTheLineAndReportsErrors) {
    ResetAppLocals();
    Time().SetNow(std::chrono::system_clock::from_time_t(1'700'000'000));
    std::tm local{};
    const std::time_t at = 1'700'000'000;
    localtime_r(&at, &local);
    char clock[16];
    std::strftime(clock, sizeof clock, "[%H:%M:%S]", &local);

    std::vector<AnalyticsVo> reports;
    EventsManager::Instance().Subscribe(NotificationNames::SendAnalytics,
                                        [&](const AnalyticsVo& report) { reports.push_back(report); });
    Testing::LogCapture log;
    LogHelper::Error("reels stuck", "");
    LogHelper::Warning("slow frame", "Lobby");
    LogHelper::Log("hello", "Lobby");
    LogHelper::Assert("never shown", "Lobby");

    const std::string line = std::string(clock) + " [Generic]: reels stuck";
    ASSERT_EQ(log.Lines().size(), 3u) << log.All();
    EXPECT_EQ(std::tuple(log.Lines()[0].Level, log.Lines()[0].Text), std::tuple(Log::Level::Error, line));
    EXPECT_EQ(log.Lines()[1].Level, Log::Level::Warning);
    EXPECT_EQ(log.Lines()[2].Text, std::string(clock) + " [Lobby]: hello");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::tuple(reports[0].EventName, reports[0].TriggerEventName, reports[0].Value),
              std::tuple("UNITY_ANDROID_TRACK_APPSFLYER", "Generic", line));
    ResetAppLocals();
}

TEST(GiftRandomazer, SplitsThePrizeIntoStepsThatAddUp) {
    struct Case {
        std::int64_t Prize;
        int Items, Good;
        std::int64_t Step;
    };
    for (const Case& row : {Case{1'000'000, 6, 3, 1'000}, Case{250, 3, 1, 10}, Case{99'999, 9, 4, 10},
                            Case{123'456, 5, 5, 100}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            const CoinsWinInfo result = GiftRandomazer(random).Calculator(row.Prize, row.Items, row.Good);
            SCOPED_TRACE(::testing::Message() << row.Prize << " seed " << seed);
            ASSERT_TRUE(result.WinCoins && result.LostCoins);
            const auto& wins = *result.WinCoins;
            ASSERT_EQ(wins.size(), static_cast<std::size_t>(row.Good));
            EXPECT_EQ(std::accumulate(wins.begin(), wins.end(), std::int64_t{0}), row.Prize);
            EXPECT_TRUE(std::is_sorted(wins.rbegin(), wins.rend()));
            // All but the remainder are whole steps.
            EXPECT_EQ(
                std::count_if(wins.begin(), wins.end(), [&](auto win) { return win % row.Step != 0; }) <= 1,
                true);
            const std::int64_t bound = (row.Good == 1 ? row.Prize : wins.front()) * 3 / 2;
            ASSERT_EQ(result.LostCoins->size(), static_cast<std::size_t>(row.Items - row.Good));
            for (const auto lost : *result.LostCoins) {
                EXPECT_TRUE(lost % row.Step == 0 && lost >= row.Step && lost <= bound) << lost;
            }
        }
    }
}

TEST(GiftRandomazer, ReportsAPrizeItCannotSplit) {
    Random random(7);
    Testing::LogCapture log;
    const CoinsWinInfo none = GiftRandomazer(random).Calculator(0, 3, 1);
    EXPECT_FALSE(none.WinCoins || none.LostCoins);
    // No losing amount of at least one step fits below 7: it says so rather than draw for ever.
    const CoinsWinInfo small = GiftRandomazer(random).Calculator(5, 3, 1);
    EXPECT_EQ(small.WinCoins, std::vector<std::int64_t>{5});
    EXPECT_EQ(small.LostCoins, std::vector<std::int64_t>{});
    EXPECT_EQ(log.Lines().size(), 2u) << log.All();
}

}  // namespace
}  // namespace Quimbel
