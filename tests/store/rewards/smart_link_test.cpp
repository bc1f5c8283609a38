/*
 * Plays the smart link bonus in a running game and checks what the player sees, what the balance
 * does and what is reported. One test sends a code over the bus and lets the sandbox answer; the
 * others hand the dialog a made-up bonus or publish a reply themselves. Each enters the lobby
 * first and then steps frames between its reads of the scene, because dialogs open and close over
 * time.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytics_consts.h"
#include "core/bus/notification_names.h"
#include "core/models/promotions_model.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/store/store_templates.h"
#include "server/api/smart_link_dialog_data.h"
#include "store/rewards/smart_link_dialogs.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

class SmartLinkTest : public StoreTest {
protected:
    static constexpr const char* Dialog = "DontDestroyOnLoad/DialogManager/Canvas/Tint/SmartLinkDialog";
    static std::string Part(const std::string& name) { return std::string(Dialog) + "/Panel/" + name; }
    // The numbers are independent: Bonus(25000, 5000, 3) is expected to show 25,000 as its coins,
    // not a sum worked out from base and multiplier.
    static Api::SmartLinkBonus Bonus(int coins, int base, int multiplier) {
        Api::SmartLinkBonus bonus;
        bonus.CurrencyAmount = Decimal(coins);
        bonus.LoyaltyBonus = Decimal(base);
        bonus.LoyaltyMultiplier = multiplier;
        return bonus;
    }
    // Shows the dialog without a collect request, so a test picks the numbers itself. An earlier
    // bonus must be gone before the next call, or the wait would be met by the old one.
    void Open(const Api::SmartLinkBonus& bonus) {
        MakeDialog<SmartLinkDialogData>(bonus)->Show();
        WaitUntil("the bonus", [&] { return journey->Shows(Dialog); });
        Step(30);
    }
    PromotionsModel& Promotions() { return journey->App().Project().Get<PromotionsModel>(); }
    // Polled while the notice may not exist yet, so Find comes first and Text is read only once
    // there is a dialog.
    bool Queued(const std::string& title) {
        return journey->Find(std::string(DialogRoot) + "/GenericDialog") &&
               journey->Text(std::string(DialogRoot) + "/GenericDialog/Panel/Title") == title;
    }
};

TEST_F(SmartLinkTest, ARedeemedCodeShowsItsBoostedBonusOnceAndTheCollectCloses) {
    EnterLobby();
    const auto before = Coins();
    EventsManager::Instance().Publish<std::string>(NotificationNames::SmartLinkCollectRequest, "SANDBOX");
    WaitUntil("the bonus", [&] { return journey->Shows(Dialog); });
    Step(30);
    // The balance is up before Collect is tapped, and the last check of this test finds the same
    // sum, so the tap itself must add nothing.
    EXPECT_EQ(Coins(), before + 2000000) << "the gateway credits the link";
    EXPECT_EQ(journey->Text(Part("Coins")), "2,000,000 COINS") << "shown as received";
    journey->Tap(Part("Collect"));
    EXPECT_FALSE(journey->Get(Part("Collect")).Get<Button>()->Interactable());
    EXPECT_TRUE(journey->Shows(std::string(Dialog) + "/CoinParticle"));
    Step(int(3.2f * 60));
    EXPECT_FALSE(journey->Find(Dialog));

    // The same code again is claimed already.
    EventsManager::Instance().Publish<std::string>(NotificationNames::SmartLinkCollectRequest, "SANDBOX");
    WaitUntil("the notice", [&] { return Queued("Bonus Claimed"); });
    EXPECT_EQ(Coins(), before + 2000000);
}

TEST_F(SmartLinkTest, TheBoostShowsThePlayersMedalOnlyForALevelItHas) {
    EnterLobby();
    // Level 3 has a medal and its own text. No loyalty data, 9 and -1 must all fall back to the
    // plain text without that medal.
    const struct {
        std::optional<int> Level;
        const char* Tier;
    } cases[] = {
        {3, "GOLD\n\rVIP Boost"}, {std::nullopt, "VIP\nBoost"}, {9, "VIP\nBoost"}, {-1, "VIP\nBoost"}};
    for (const auto& c : cases) {
        // Clears the previous case's level, which the case with no level would otherwise inherit.
        Promotions().LoyaltyParams.reset();
        if (c.Level) Promotions().LoyaltyParams = Api::LoyaltyParams{.VipLevel = *c.Level};
        Open(Bonus(25000, 5000, 3));
        EXPECT_EQ(journey->Text(Part("Coins")), "25,000 COINS");
        EXPECT_EQ(journey->Text(Part("Boost/Base")), "5,000 Coins");
        EXPECT_EQ(journey->Text(Part("Boost/Multiplier/Value")), "3");
        EXPECT_EQ(journey->Text(Part("Boost/Vip")), c.Tier) << c.Level.value_or(-99);
        auto* dialog = journey->Get(Dialog).Get<SmartLinkDialogNEW>();
        const bool medal = dialog->VipMedal->Picture == dialog->medals[3];
        EXPECT_EQ(medal, c.Level == 3);
        DialogManager::Instance().DismissCurretDialog();
        Step(2);
    }
}

// A typed reply that carries a message, even an empty one, closes the bonus and says so.
TEST_F(SmartLinkTest, AReplyWithAMessageClosesTheBonusWithTheError) {
    EnterLobby();
    for (const char* message : {"", "Link used up"}) {
        // Drops the events of the previous round, which could satisfy the check below.
        analytics.clear();
        Open(Bonus(25000, 0, 1));
        Api::CollectSmartLinkResponse reply;
        reply.Message = message;
        EventsManager::Instance().Publish(reply);
        Step(5);
        const std::string shown = *message ? message : "Error occurred.";
        EXPECT_FALSE(journey->Find(Dialog));
        WaitUntil("the error", [&] { return Queued("GENERAL ERROR"); });
        EXPECT_EQ(journey->Text(std::string(DialogRoot) + "/GenericDialog/Panel/Content"), shown);
        EXPECT_TRUE(Analysed("smart link error"));
        DialogManager::Instance().DismissCurretDialog();
        Step(2);
    }
}

// The response command hands a clean reply to the dialog by its type, and turns anything else into
// the error, with what it knows of it.
TEST_F(SmartLinkTest, TheResponseCommandPassesACleanReplyOnAndExplainsTheRest) {
    EnterLobby();
    using Reply = Api::BasePayload<Api::CollectSmartLinkResponse>;
    int passed = 0;
    EventsManager::Instance().Subscribe<Api::CollectSmartLinkResponse>(
        [&](const Api::CollectSmartLinkResponse&) { ++passed; });
    Reply clean;
    clean.IsSuccess = true;
    clean.ResponseCode = 200;
    clean.Content = Api::CollectSmartLinkResponse{};
    EventsManager::Instance().Publish(NotificationNames::SmartLinkCollectResponse, clean);
    // No Step comes between, so the command must pass the reply on during Publish itself.
    EXPECT_EQ(passed, 1);

    // Differs from the clean reply in its message alone, which is enough to make it an error
    // despite the success flag and code 200.
    Reply refused = clean;
    refused.Message = "Expired";
    Reply silent;
    silent.ResponseCode = 500;
    // Shown is the player's text, Reported the value sent to analytics. A reply without a message
    // shows the general text but reports its code, 500; the 7, a payload of another type, has no
    // code to report.
    const struct {
        Payload What;
        const char* Shown;
        const char* Reported;
    } cases[] = {{Payload::Of(refused), "Expired", "Expired"},
                 {Payload::Of(silent), "Error occurred.", "500"},
                 {Payload::Of(7), "Error occurred.", ""}};
    for (const auto& c : cases) {
        analytics.clear();
        EventsManager::Instance().Publish(NotificationNames::SmartLinkCollectResponse, c.What);
        WaitUntil("the error", [&] { return Queued("GENERAL ERROR"); });
        EXPECT_EQ(journey->Text(std::string(DialogRoot) + "/GenericDialog/Panel/Content"), c.Shown);
        ASSERT_FALSE(analytics.empty());
        EXPECT_EQ(analytics.front().TriggerEventName, AnalyticsConsts::ErrorGetWhatsHot);
        EXPECT_EQ(analytics.front().Value, c.Reported);
        EXPECT_TRUE(Analysed("Smart link collect error"));
        DialogManager::Instance().DismissCurretDialog();
        Step(2);
    }
    EXPECT_EQ(passed, 1);
}

TEST_F(SmartLinkTest, TheCoinsOnlyFormShowsTheCoinsAndClosesAfterItsCollect) {
    EnterLobby();
    // Replaces the template under the same name, so it has to come before Open builds the dialog.
    journey->GetEngine().GetScenes().RegisterTemplate("SmartLinkDialog", BuildSmartLinkDialogOld);
    Open(Bonus(1500050, 0, 1));
    ASSERT_TRUE(journey->Get(Dialog).Get<SmartLinkDialog>());
    EXPECT_EQ(journey->Text(Part("Coins")), "1,500,050");
    journey->Tap(Part("Collect"));
    EXPECT_FALSE(journey->Get(Part("Collect")).Get<Button>()->Interactable());
    // 168 frames, with the dialog still there; 24 more make 192, by which it is gone. The closing
    // therefore has to fall between 2.8 and 3.2 seconds.
    Step(int(2.8f * 60));
    EXPECT_TRUE(journey->Find(Dialog));
    Step(int(0.4f * 60));
    EXPECT_FALSE(journey->Find(Dialog));
}

}  // namespace
}  // namespace Quimbel::Testing
