/*
 * Publishes analytics reports on the bus and looks at what the command hands to the social
 * network. A report passes through synchronously, so the recorded events can be read right after
 * Send. The login state, the device and the clock are read when the report is sent, so each test
 * sets them beforehand.
 */
#include "login/analytics/send_analytics_command.h"

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "platform/engine/time/clock.h"
#include "tests/login/outside_fixture.h"

namespace Quimbel {
namespace {

using Analytics = Testing::OutsideTest;

// The name becomes the event's own name, while trigger and value are joined by one blank into the
// single trigger_event text.
void Send(std::string_view name, std::string_view trigger, std::string_view value) {
    EventsManager::Instance().Publish(
        NotificationNames::SendAnalytics,
        AnalyticsVo(std::string(name), std::string(trigger), std::string(value)));
}

TEST_F(Analytics, AReportGoesOutAsAnAppEventWithWhoWhereAndWhen) {
    Start();
    session->SetCmsId("77");
    session->SetCurrentLoginType(LoginType::Guest);
    Time().Advance(12.5f);
    Send(AnalyticsConsts::TrackAppsflyerEvent, AnalyticsConsts::ErrorGetPromotions, "401");

    // Stops the test if nothing was recorded, because the next line indexes the list.
    ASSERT_EQ(social.Events.size(), 1u);
    const auto& event = social.Events[0];
    EXPECT_EQ(event.Name, "UNITY_ANDROID_TRACK_APPSFLYER");
    EXPECT_EQ(event.ValueToSum, 0.0);
    // Comparing whole vectors fixes the order of the keys as well, and fails on an additional one.
    EXPECT_EQ(event.Keys(), (std::vector<std::string>{"time", "cid", "device_id", "os", "login_type",
                                                      "app_version", "trigger_event"}));
    // The comparison includes the kind of value: the time has to be a 64-bit integer, not the text
    // 12.
    EXPECT_EQ(*event.Find("time"), AppEventValue(std::int64_t{12})) << "a number, the half to the even";
    EXPECT_EQ(event.Text("cid"), "77");
    EXPECT_EQ(event.Text("device_id"), DeviceId());
    EXPECT_EQ(event.Text("os"), "android");
    EXPECT_EQ(event.Text("login_type"), "Guest");
    EXPECT_EQ(event.Text("app_version"), AppConfig::AppVersion);
    EXPECT_EQ(event.Text("trigger_event"), "UNITY_ANDROID_ERROR_GET_PROMOTIONS 401");
}

TEST_F(Analytics, TimeRoundsHalvesToTheEvenSecondAndEmptyPartsStayBlanks) {
    Start();
    struct Case {
        float Advance;
        std::int64_t Time;
    };
    // The clock is not reset between cases, so the advances add up: 12.5 gives 12, 13.5 gives 14,
    // 14.25 gives 14 and 14.75 gives 15. Rounding halves upward would already fail the first case
    // with 13.
    for (const Case& each : {Case{12.5f, 12}, Case{1.0f, 14}, Case{0.75f, 14}, Case{0.5f, 15}}) {
        Time().Advance(each.Advance);
        Send(AnalyticsConsts::UserSpin, "", "");
        EXPECT_EQ(*social.Events.back().Find("time"), AppEventValue(each.Time)) << Time().RealTime();
    }
    const auto& spin = social.Events.back();
    EXPECT_EQ(spin.Name, "UNITY_ANDROID_USER_SPIN");
    // Two empty parts still leave the blank that joins them.
    EXPECT_EQ(spin.Text("trigger_event"), " ");
    // Find is dereferenced, so the key has to exist; a missing id is sent as empty text and not
    // left out.
    EXPECT_EQ(*spin.Find("cid"), AppEventValue(std::string())) << "present and empty before a login";
}

TEST_F(Analytics, ReportsBeforeTheSocialNetworkIsReadyAreLost) {
    // Has to be set before Start, which would otherwise finish the network's initialisation
    // straight away.
    social.InitAtOnce = false;
    Start();
    Send(AnalyticsConsts::TrackAppsflyerEvent, AnalyticsConsts::ErrorApiLogin, "500");
    EXPECT_TRUE(social.Events.empty());
    social.CompleteInit();
    Send(AnalyticsConsts::TrackAppsflyerEvent, AnalyticsConsts::ErrorApiLogin, "500");
    // One event after two reports: completing the initialisation does not send the earlier one.
    ASSERT_EQ(social.Events.size(), 1u) << "the first is not queued for later";
    EXPECT_EQ(social.Events[0].Text("trigger_event"), "UNITY_ANDROID_ERROR_API_LOGIN 500");
}

TEST_F(Analytics, APayloadOfAnotherKindIsAnErrorOfThePublisher) {
    Start();
    // Publish runs its subscribers before it returns, so the error surfaces at the caller, and no
    // half-built event reaches the network.
    EXPECT_THROW(EventsManager::Instance().Publish<int>(NotificationNames::SendAnalytics, 0), ArgumentError);
    EXPECT_TRUE(social.Events.empty());
}

}  // namespace
}  // namespace Quimbel
