/*
 * Drives the game through its events bus as the gateway would and checks what comes out: the
 * promotions model, the records told to subscribers, and the error dialog on screen. The first
 * tests publish ready-made replies straight to the bus. The last one starts the game with a
 * scripted HTTP client, publishes a request and answers it by hand, so the way from HTTP answer to
 * bus reply is covered as well. The tests that loop over cases share one running game, so each
 * case has to unsubscribe and leave no dialog behind before the next begins.
 */
#include "app/application.h"
#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/scripted_http_client.h"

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
    // Two empty campaigns will do, since the model's list is checked by its size and not by what
    // is in it.
    reply.Content->Campaigns = std::vector<Api::CampaignData>(2);
    EventsManager::Instance().Publish(NotificationNames::WhatsHotResponse, reply);
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(promotions.WhatsHotCampaignList);
    EXPECT_EQ(promotions.WhatsHotCampaignList->size(), 2u);

    reply.Message = "Try later";  // a message makes it a failure, content or not
    EventsManager::Instance().Publish(NotificationNames::WhatsHotResponse, reply);
    // The dialog is waited for first, so that the unchanged count below is read after the failure
    // has been handled and not before.
    journey->WaitFor(Dialog);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(journey->Text(Dialog + "/Title"), "GENERAL ERROR");
    EXPECT_EQ(journey->Text(Dialog + "/Content"), "Try later");
    EXPECT_EQ(promotions.WhatsHotCampaignList->size(), 2u) << "the last good list stays";
}

// A failed promo-box reply is reported with its words, else its code; no answer at all (code 0) has
// neither, and is reported empty.
TEST_F(LobbyCommands, AFailedPromoBoxReplyIsReportedByItsWordsOrItsCode) {
    struct Case {
        const char* Name;
        std::optional<std::string> Message;
        long Code;
        const char* Reported;
        const char* Shown;
    };
    // The first case carries code 200 and still counts as failed, because it has a message; that
    // message goes both to analytics and to the dialog. With 503 and no message, analytics gets
    // "503" while the player reads the stock sentence. Code 0 stands for no answer and is reported
    // as an empty value, not as "0".
    for (const Case& each : {Case{"words", "Not now", 200, "Not now", "Not now"},
                             Case{"a code", std::nullopt, 503, "503", "Error occurred."},
                             Case{"no answer", std::nullopt, 0, "", "Error occurred."}}) {
        std::vector<std::string> reported;
        // The handler writes into a vector that lives for one case, so it has to be unsubscribed
        // by this id before the loop body ends.
        const Guid id = EventsManager::Instance().Subscribe<AnalyticsVo>(
            NotificationNames::SendAnalytics, [&](const AnalyticsVo& vo) {
                // Other analytics events may pass on the same notification, so they are filtered
                // out by name; the exact comparison below would fail on a stray one.
                if (vo.TriggerEventName == AnalyticsConsts::ErrorGetLobbyPromoBox)
                    reported.push_back(vo.Value);
            });
        Api::BasePayload<Api::PromoBoxVO> reply;
        reply.Message = each.Message;
        reply.ResponseCode = each.Code;
        EventsManager::Instance().Publish(NotificationNames::LobbyPromotionsResponse, reply);
        EXPECT_EQ(reported, std::vector<std::string>{each.Reported}) << each.Name;
        journey->WaitFor(Dialog);
        EXPECT_EQ(journey->Text(Dialog + "/Content"), each.Shown) << each.Name;
        // The dialog is closed and given half a second to go, or the next case's wait could be met
        // by this one and read its text.
        DialogManager::Instance().DismissCurretDialog();
        journey->Wait(0.5f);
        EventsManager::Instance().Unsubscribe(NotificationNames::SendAnalytics, id);
    }
}

TEST_F(LobbyCommands, ACollectedDailyWheelIsNextThereInTwelveHoursAlsoWithoutARecord) {
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    // The test puts no daily wheel record into the model first, so the handler has to create one;
    // the assertion guards the reads that follow.
    EventsManager::Instance().Publish<std::string>(NotificationNames::DailyWheelCollected, "");
    ASSERT_TRUE(promotions.DailyWheelData);
    // Twelve hours in seconds: 12 * 60 * 60 = 43200.
    EXPECT_EQ(promotions.DailyWheelData->TimeLeft, 43200);
    EXPECT_FALSE(promotions.IsDailyAvailable());
}

// The game with a scripted gateway.
class GatewayLobbyCommands : public Testing::JourneyTest {
protected:
    // The journey is made without starting the app, because the scripted client has to be bound
    // before the start for the app to pick it up.
    GatewayLobbyCommands() : JourneyTest({.Start = false}), http(journey->GetEngine()) {
        journey->App().Project().BindInstance<HttpClient>(http);
        journey->App().Start();
        journey->Step(2);
        journey->App().Project().Get<SessionModel>().SetCmsId("42");
    }

    // A member of the derived class is built after the base, so the journey whose engine it needs
    // already exists.
    Testing::ScriptedHttpClient http;
};

TEST_F(GatewayLobbyCommands, OnlyAnAcceptedBonusGameCollectIsToldTheRestEndInTheGeneralError) {
    struct Case {
        const char* Name;
        Testing::ScriptedHttpClient::Answer Reply;
        bool Accepted;
        const char* Content;  // the error's text, when the case fixes it
    };
    // A 200 is not enough: a body of "null" holds no record and fails. A good body is not enough
    // either, as it fails under a 500. With code 0 the transport's own words reach the dialog. A
    // null Content means that the text is left unchecked for that case.
    for (const Case& each :
         {Case{"accepted", {200, R"({"success":true,"coins":500})"}, true, nullptr},
          Case{"no record", {200, "null"}, false, "Error occurred."},
          Case{"an error with a body", {500, R"({"success":true})"}, false, nullptr},
          Case{"no answer", {0, "", "Timeout was reached"}, false, "Timeout was reached"}}) {
        SCOPED_TRACE(each.Name);
        int told = 0;
        std::vector<eScreenType> screens;
        const Guid telling = EventsManager::Instance().Subscribe(
            NotificationNames::CollectGemClubBonusGameResponse, [&](const Payload&) { ++told; });
        const Guid going =
            EventsManager::Instance().Subscribe(NotificationNames::GoToScreen, [&](const Payload& p) {
                // The payload's type is asked before it is read, so a screen change published with
                // another type is passed over.
                if (p.Is<eScreenType>()) screens.push_back(p.Ref<eScreenType>());
            });
        EventsManager::Instance().Publish(NotificationNames::CollectGemClubBonusGameRequest, 0);
        // The client keeps its requests across the cases, so the last one is the one just made.
        // The request must already be out when Publish returns.
        http.Reply(http.Requests().size() - 1, each.Reply);
        journey->Step(2);
        EXPECT_EQ(told, each.Accepted ? 1 : 0);
        if (!each.Accepted) {
            journey->WaitFor(Dialog);
            EXPECT_EQ(journey->Text(Dialog + "/Title"), "GENERAL ERROR");
            if (each.Content) {
                EXPECT_EQ(journey->Text(Dialog + "/Content"), each.Content);
            }
            // Accepting the error is what leads back to the club's lobby: the tap must give
            // exactly one screen change. It also clears the dialog for the next case.
            journey->Tap(Dialog + "/PositiveHolder/Positive");
            journey->Step(2);
            EXPECT_EQ(screens, std::vector<eScreenType>{eScreenType::GemClubLobby});
        }
        EventsManager::Instance().Unsubscribe(NotificationNames::CollectGemClubBonusGameResponse, telling);
        EventsManager::Instance().Unsubscribe(NotificationNames::GoToScreen, going);
        journey->Wait(0.5f);
    }
}

}  // namespace
}  // namespace Quimbel
