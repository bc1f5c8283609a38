/*
 * Publishes attribution events on the bus and checks both places where they end up: the
 * attribution service, with the player's details attached, and the analytics channel, as a
 * mirrored report. The mirror is an ordinary report, so the analytics command picks it up and
 * passes it on to the social network. Everything happens within Publish, without steps in between.
 */
#include "login/analytics/send_apps_flyer_command.h"

#include "core/analytics/analytics_vo.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "login/services/apps_flyer_service.h"
#include "tests/login/outside_fixture.h"

namespace Quimbel {
namespace {

using Attribution = Testing::OutsideTest;

// Takes the keys in the order in which the container yields them, so the comparisons below also
// fix the order of the fields.
std::vector<std::string> Keys(const TextValues& values) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

TEST_F(Attribution, AnEventCarriesThePlayerAndOnlyAnExactPurchaseCarriesRevenue) {
    Start();
    const std::vector<std::string> standard{"cid", "device_id", "os", "app", "app_version", "value"};
    // A purchase has the standard fields first and the two revenue fields after them.
    std::vector<std::string> purchase = standard;
    purchase.insert(purchase.end(), {"af_revenue", "af_currency"});
    struct Case {
        const char* Name;
        std::vector<std::string> Keys;
    };
    // The last name differs from the first only in its capitals and must carry no revenue, so the
    // name is compared exactly, case included. The deposit shows that an amount alone does not
    // make a purchase.
    for (const Case& each : {Case{"unity_purchase", purchase}, Case{"unity_first_time_deposit_v2", standard},
                             Case{"Unity_Purchase", standard}}) {
        EventsManager::Instance().Publish(NotificationNames::SendAppsFlyerEvent,
                                          AppsFlyerVo(each.Name, "4.99"));
        const auto& event = attribution.Events.back();
        EXPECT_EQ(event.Name, each.Name);
        EXPECT_EQ(Keys(event.Values), each.Keys) << each.Name;
        EXPECT_EQ(event.Find("value"), "4.99");
        // The revenue repeats the value as the same text, with nothing converted. The check is
        // limited to the case that expects these keys.
        if (each.Keys == purchase) {
            EXPECT_EQ(event.Find("af_revenue"), "4.99");
            EXPECT_EQ(event.Find("af_currency"), "USD");
        }
    }
    // Still the third event, sent before any id was set. The reference is used only up to the next
    // Publish, which adds to the same list.
    const auto& event = attribution.Events.back();
    EXPECT_EQ(event.Find("cid"), "") << "before the first login";
    EXPECT_EQ(event.Find("device_id"), DeviceId());
    EXPECT_EQ(event.Find("os"), "android");
    EXPECT_EQ(event.Find("app"), "LumoraUnity");
    EXPECT_EQ(event.Find("app_version"), AppConfig::AppVersion);

    // The id is looked up for each event, so setting it now shows in the next one without a
    // restart.
    session->SetCmsId("77");
    EventsManager::Instance().Publish(NotificationNames::SendAppsFlyerEvent,
                                      AppsFlyerVo(std::string(Services::AppsFlyerService::Login), "200"));
    EXPECT_EQ(attribution.Events.back().Find("cid"), "77");
}

TEST_F(Attribution, EachEventIsMirroredAsAnAnalyticsReport) {
    Start();
    // Watching has to begin before the event is published; the returned list then fills as reports
    // arrive.
    auto& reports = Watch(NotificationNames::SendAnalytics);
    EventsManager::Instance().Publish(NotificationNames::SendAppsFlyerEvent,
                                      AppsFlyerVo("unity_purchase", "4.99"));
    ASSERT_EQ(reports.size(), 1u);
    const auto report = reports[0].As<AnalyticsVo>();
    EXPECT_EQ(report.EventName, "UNITY_ANDROID_TRACK_APPSFLYER");
    // The attribution event's own name moves into the trigger, since every mirrored report goes
    // out under one common event name.
    EXPECT_EQ(report.TriggerEventName, "unity_purchase");
    EXPECT_EQ(report.Value, "4.99");
    // Exactly one: the mirror is sent once and does not set off another attribution event.
    ASSERT_EQ(social.Events.size(), 1u) << "and it reaches the social network as one";
    EXPECT_EQ(social.Events[0].Text("trigger_event"), "unity_purchase 4.99");
}

}  // namespace
}  // namespace Quimbel
