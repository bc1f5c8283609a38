/*
 * Checks the dollar format, the MD5 text and the log lines of three helpers. The first two are
 * plain tables of input and expected text. The log test pins the clock, then compares what the log
 * capture and an analytics subscriber receive from the same calls, with the app locals reset
 * before and after.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/extensions.h"
#include "core/helpers/log_helper.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/time/clock.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

TEST(CurrencyHelper, WritesDollarsWithGroupsOfThree) {
    // The minus sign goes after the dollar sign. INT64_MIN has no positive counterpart in 64 bits,
    // so a formatter that simply negates its input would overflow on the last row.
    const std::pair<std::int64_t, const char*> whole[] = {
        {1'234'567, "$1,234,567"}, {0, "$0"},           {999, "$999"},
        {1000, "$1,000"},          {-1'234, "$-1,234"}, {INT64_MIN, "$-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, text] : whole) EXPECT_EQ(CurrencyHelper::ComaFormat3(amount), text);
    // Fractions round to the nearest dollar with halves away from zero: 1234.5 gives 1,235 and
    // -0.5 gives -1. 1e30 does not fit in 64 bits and ends at the largest value.
    const std::pair<double, const char*> fractional[] = {
        {1'234.5, "$1,235"}, {2.4, "$2"}, {-0.5, "$-1"}, {1e30, "$9,223,372,036,854,775,807"}};
    for (const auto& [amount, text] : fractional)
        EXPECT_EQ(CurrencyHelper::ComaFormat3(amount), text) << amount;
}

TEST(Extensions, WritesTheMd5OfTheUtf8Bytes) {
    EXPECT_EQ(Extensions::ToMD5("", true), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Extensions::ToMD5("", false), "D41D8CD98F00B204E9800998ECF8427E");
    // This one character is two bytes in UTF-8, so hashing one byte per character would give
    // another digest.
    EXPECT_EQ(Extensions::ToMD5("\u00e9", true), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(LogHelper, TagsTheLineAndReportsErrors) {
    ResetAppLocals();
    Time().SetNow(std::chrono::system_clock::from_time_t(1'700'000'000));
    std::tm local{};
    const std::time_t at = 1'700'000'000;
    // The prefix shows local time, so the expected text is computed; a fixed one would hold in a
    // single time zone.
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
    // Four calls leave three lines, because Assert writes none here. The empty tag of the first
    // call comes out as Generic.
    ASSERT_EQ(log.Lines().size(), 3u) << log.All();
    EXPECT_EQ(std::tuple(log.Lines()[0].Level, log.Lines()[0].Text), std::tuple(Log::Level::Error, line));
    EXPECT_EQ(log.Lines()[1].Level, Log::Level::Warning);
    EXPECT_EQ(log.Lines()[2].Text, std::string(clock) + " [Lobby]: hello");
    // Of the four calls just the error is reported, and its report carries the whole line with
    // clock and tag.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::tuple(reports[0].EventName, reports[0].TriggerEventName, reports[0].Value),
              std::tuple("UNITY_ANDROID_TRACK_APPSFLYER", "Generic", line));
    ResetAppLocals();
}

}  // namespace
}  // namespace Quimbel
