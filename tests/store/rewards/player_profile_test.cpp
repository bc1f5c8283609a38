/*
 * Shows the player profile card with data supplied by hand, and checks its names, amounts, tier,
 * loading indicator and queued offers. The HTTP client is replaced by one that never answers, so
 * the figures reach the card through the event bus and the promotions model. Open sets the loyalty
 * state and shows the card, then Answer publishes a profile as the game server's reply. For a VIP
 * the loading indicator stays until the club data has arrived as well as the profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/ui/button.h"
#include "platform/net/http/http_client.h"
#include "store/rewards/player_profile_dialog.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel::Testing {
namespace {

// A gateway that takes every request and never answers.
class SilentGateway final : public HttpClient {
public:
    // Returns a transfer that is never completed, since Poll does nothing. A copy of the handle is
    // kept, so the transfer stays alive even if the caller lets go of its own.
    HttpTransferHandle Send(HttpRequest request) override {
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->Request = std::move(request);
        _held.push_back(transfer);
        return transfer;
    }
    void Poll() override {}
    void MapHost(const std::string&, int) override {}

private:
    std::vector<HttpTransferHandle> _held;
};

// The card in a game that reaches no server: whatever the game server and the gateway say, the test
// says.
class PlayerProfileTest : public JourneyTest {
protected:
    static constexpr const char* Card = "DontDestroyOnLoad/DialogManager/Canvas/Tint/PlayerProfileDialog";
    static std::string Part(const std::string& name) { return std::string(Card) + "/Panel/" + name; }

    // The app is held back from starting so that the silent client can be bound first; otherwise
    // start-up could already have used another one. The gateway member is built before this body
    // runs, so the binding refers to a live object.
    PlayerProfileTest() : JourneyTest({.Start = false}) {
        journey->App().Project().BindInstance<HttpClient>(gateway);
        journey->App().Start();
        journey->Step(2);
        EventsManager::Instance().Subscribe<int>(NotificationNames::GemClubDataRequest,
                                                 [this](int) { ++gemClubRequests; });
    }
    Injector& Project() { return journey->GetEngine().ProjectInjector(); }
    PromotionsModel& Promotions() { return Project().Get<PromotionsModel>(); }
    void Open(bool vip) {
        // Set before the card is shown, because whether the player is a VIP decides if the club
        // data is requested on opening.
        Promotions().LoyaltyParams = Api::LoyaltyParams{.VipLevel = 2, .IsVip = vip};
        MakeDialog<PlayerProfileDialogData>("lou-7", "", nullptr)->Show();
        journey->WaitUntil("the card", [&] { return journey->Find(Card) != nullptr; });
        journey->Step(2);
    }
    // The figures are fixed and only the name varies. The steps cover the frames the dialog
    // manager takes to prepare a dialog, plus five, so the card can come out from behind the
    // loading indicator.
    void Answer(const std::string& name) {
        GameServer::Models::UserProfileResponseModel profile;
        profile.Balance = 123456789;
        profile.HighestBalance = 999;
        profile.HighestWin = 100;
        profile.UserName = name;
        EventsManager::Instance().Publish(profile);
        journey->Step(5 + DialogManager::PrepareFrames);
    }
    bool Loading() const { return DialogManager::Instance().IsShowingLoading; }
    PlayerProfileDialog& Dialog() { return *journey->Get(Card).Get<PlayerProfileDialog>(); }
    // The name serves as the package signature too. Three identical packages are attached whatever
    // the type, so the same helper also serves the triple offer.
    static Api::CampaignData Campaign(Api::CampaignType type, Api::CampaignTrigger trigger,
                                      const char* name) {
        Api::CampaignData campaign;
        campaign.Type = type;
        campaign.Trigger = Api::Trigger{trigger};
        campaign.Name = name;
        campaign.ClickToAction = "purchase";
        Api::StorePackage package;
        package.Price = *Decimal::Parse("4.99");
        package.Coins = Decimal(std::int64_t{60000000});
        package.PackageSignature = name;
        campaign.Packages = std::vector{package, package, package};
        return campaign;
    }

    SilentGateway gateway;
    int gemClubRequests = 0;
};

TEST_F(PlayerProfileTest, TheServersFiguresShowInWholeDollarsAndAGuestIsNamedSo) {
    Open(false);
    Answer("");
    EXPECT_FALSE(Loading());
    // Amounts arrive in hundredths and are cut, not rounded: 123456789 shows as $1,234,567, and
    // 999 as $9 rather than $10.
    EXPECT_EQ(journey->Text(Part("Figures/Balance/Value")), "$1,234,567");
    EXPECT_EQ(journey->Text(Part("Figures/HighestBalance/Value")), "$9");
    EXPECT_EQ(journey->Text(Part("Figures/HighestWin/Value")), "$1");
    EXPECT_EQ(journey->Text(Part("Portrait/Name")), "Guest");
    // Open sets level 2, which the card names SILVER.
    EXPECT_EQ(journey->Text(Part("Portrait/Tier")), "SILVER");
    // A player who isn't a VIP causes no club request, and the shortcut to the offers stays
    // disabled.
    EXPECT_EQ(gemClubRequests, 0);
    EXPECT_FALSE(journey->Get(Part("VipOffers")).Get<Button>()->Interactable());
}

// A tier the card does not know is named by none of its seven.
TEST_F(PlayerProfileTest, AnUnknownTierNamesNone) {
    // Covers a level outside the known range and loyalty data that is missing altogether. The -1
    // only labels the second pass in failure messages.
    for (const std::optional<int> level : {std::optional<int>(9), std::optional<int>()}) {
        SCOPED_TRACE(level.value_or(-1));
        Open(false);
        if (level) {
            // Open has set level 2, so the change made here counts only if the card reads the tier
            // when the profile arrives, not when it opens.
            Promotions().LoyaltyParams->VipLevel = *level;
        } else {
            Promotions().LoyaltyParams.reset();
        }
        Answer("lou");
        EXPECT_EQ(journey->Text(Part("Portrait/Tier")), "");
        // Closes this card so that the next pass finds its own at the same path.
        DialogManager::Instance().DismissCurretDialog();
        journey->Step(3);
    }
}

TEST_F(PlayerProfileTest, AnAppleCustomerNameWinsOverTheServersName) {
    auto& session = Project().Get<SessionModel>();
    session.CustomerName = "Louise Lucky";
    // The session is filled before the card opens. The login type is set along with the name, as
    // this test concerns Apple sign-ins.
    session.SetCurrentLoginType(LoginType::Apple);
    Open(false);
    Answer("lou-7");
    EXPECT_EQ(journey->Text(Part("Portrait/Name")), "Louise Lucky");
}

// Without a game-server answer the card still comes out from behind the loading indicator.
TEST_F(PlayerProfileTest, ASilentGameServerHoldsTheCardOnlyForAWhile) {
    Open(false);
    EXPECT_TRUE(Loading());
    // Waits half a second past the limit, so the check doesn't fall right on the edge of it.
    journey->Wait(PlayerProfileDialog::ProfileWaitSeconds + 0.5f);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(journey->Shows(Card));
    // Until a profile arrives, the card shows the name it was opened with.
    EXPECT_EQ(journey->Text(Part("Portrait/Name")), "lou-7");
    Answer("late");  // a late answer still fills the card
    EXPECT_EQ(journey->Text(Part("Figures/Balance/Value")), "$1,234,567");
}

TEST_F(PlayerProfileTest, TheVipShortcutQueuesTheVipClubOffersAndCloses) {
    Open(true);
    EXPECT_EQ(gemClubRequests, 1);
    Answer("lou-7");
    EXPECT_TRUE(Loading());  // the VIP club data is still to come
    Api::GemClubVo club;
    // "elsewhere" has the same type as "blitz" and differs in its trigger, so it can be left out
    // only by looking at the trigger.
    club.Campaigns = std::vector{
        Campaign(Api::CampaignType::OnePackageOffer, Api::CampaignTrigger::gemClub, "single"),
        Campaign(Api::CampaignType::Blitz, Api::CampaignTrigger::login, "elsewhere"),
        Campaign(Api::CampaignType::Blitz, Api::CampaignTrigger::gemClub, "blitz"),
        Campaign(Api::CampaignType::Triple, Api::CampaignTrigger::gemClub, "triple"),
    };
    // The model is filled before the event goes out, so a listener finds the same data whether it
    // reads the message or the model.
    Promotions().GemClubData = club;
    EventsManager::Instance().Publish(club);
    journey->Step(5 + DialogManager::PrepareFrames);
    EXPECT_FALSE(Loading());
    // The queue is measured before the click, so dialogs already waiting don't affect the expected
    // rise of three.
    const std::size_t before = DialogManager::Instance().Queued();
    Dialog().OnClickVIPOffer();
    // The three VIP club offers wait their turn; the blitz of another trigger is not among them.
    EXPECT_EQ(DialogManager::Instance().Queued(), before + 3);
    journey->Step(5);
    EXPECT_FALSE(journey->Find(Card));
}

}  // namespace
}  // namespace Quimbel::Testing
