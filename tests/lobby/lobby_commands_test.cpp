#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/models/promotions_model.h"
#include "platform/engine/inject/injector.h"
#include "tests/journeys/journey_test.h"

// The gateway replies of the lobby's features: stored and told to the screens, or the general error.
namespace Quimbel {
namespace {

using LobbyCommands = Testing::JourneyTest;
const std::string Dialog = std::string(Testing::DialogRoot) + "/GenericDialog/Panel";

TEST_F(LobbyCommands, AWhatsHotReplyIsStoredAndToldOrEndsInTheGeneralError) {
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    int told = 0;
    EventsManager::Instance().Subscribe<Api::WhatsHotVo>([&](const Api::WhatsHotVo&) { ++told; });
    Api::BasePayload<Api::WhatsHotVo> reply;
    reply.IsSuccess = true;
    reply.ResponseCode = 200;
    reply.Content.emplace();
    reply.Content->Campaigns = std::vector<Api::CampaignData>(2);
    EventsManager::Instance().Publish(NotificationNames::WhatsHotResponse, reply);
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(promotions.WhatsHotCampaignList);
    EXPECT_EQ(promotions.WhatsHotCampaignList->size(), 2u);

    reply.Message = "Try later";  // a message makes it a failure, content or not
    EventsManager::Instance().Publish(NotificationNames::WhatsHotResponse, reply);
    journey->WaitFor(Dialog);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(journey->Text(Dialog + "/Title"), "GENERAL ERROR");
    EXPECT_EQ(journey->Text(Dialog + "/Content"), "Try later");
    EXPECT_EQ(promotions.WhatsHotCampaignList->size(), 2u) << "the last good list stays";
}

TEST_F(LobbyCommands, ACollectedDailyWheelIsNextThereInTwelveHoursAlsoWithoutARecord) {
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    EventsManager::Instance().Publish<std::string>(NotificationNames::DailyWheelCollected, "");
    ASSERT_TRUE(promotions.DailyWheelData);
    EXPECT_EQ(promotions.DailyWheelData->TimeLeft, 43200);
    EXPECT_FALSE(promotions.IsDailyAvailable());
}

}  // namespace
}  // namespace Quimbel
