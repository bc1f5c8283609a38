#include "login/services/push_notification_service.h"

#include "core/config/app_config.h"
#include "tests/login/outside_fixture.h"

namespace Quimbel {
namespace {

using Push = Testing::OutsideTest;
using Services::PushNotificationService;

TEST_F(Push, StartUpRegistersTheAppAndTagsTheBuildThenALoginTagsTheCustomer) {
    Start();
    EXPECT_EQ(push.AppId, AppConfig::OneSignalAppId);
    ASSERT_EQ(push.SentTags.size(), 1u);
    EXPECT_EQ(push.SentTags[0], (TextValues{{"app_version", std::string(AppConfig::AppVersion)},
                                            {"client_version", "LumoraUnity"}}));
    Get<PushNotificationService>().SendTags({{"cid", "77"}});
    EXPECT_EQ(push.SentTags.back(), (TextValues{{"cid", "77"}}));
}

TEST_F(Push, AnOpenedNotificationsDataWouldBecomeThePushParametersButNothingConnectsIt) {
    Start();
    const OpenedNotification opened{
        OutsideValues{{"campaign", std::string("spring")}, {"bonus", std::int64_t{5}}}};
    push.NotificationOpened.Raise(opened);
    EXPECT_TRUE(session->PushNotificationParams().empty()) << "the SDK's callback reaches nobody";

    auto& service = Get<PushNotificationService>();
    service.OneSignalHandleNotificationOpened(nullptr);
    const OpenedNotification withoutData;
    service.OneSignalHandleNotificationOpened(&withoutData);
    EXPECT_TRUE(session->PushNotificationParams().empty());
    service.OneSignalHandleNotificationOpened(&opened);
    EXPECT_EQ(session->LoginParams(), R"({"campaign":"spring","bonus":5})");
}

}  // namespace
}  // namespace Quimbel
