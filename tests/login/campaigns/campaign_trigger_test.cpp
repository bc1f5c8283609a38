#include "login/campaigns/campaign_trigger_command.h"

#include "app/application.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "records/game/models/hourly_models.h"
#include "tests/journeys/journey_test.h"

namespace Quimbel {
namespace {

using Api::CampaignTrigger;
using Api::CampaignType;

// Stands in for an offer dialog that the store has not brought yet: it notes its request and closes.
class NotingDialog final : public BaseDialog<> {
public:
    // Points into the test's own list and is set right after the component is added, so it is in
    // place before Start uses it.
    std::vector<std::shared_ptr<BaseDialogData>>* Seen = nullptr;

protected:
    void Start() override {
        // Noted before Dismiss, while the dialog still holds its request. DialogDoneLoading comes
        // in between so that the spinner is down when the dialog closes.
        Seen->push_back(RawData);
        DialogManager::Instance().DialogDoneLoading();
        Dismiss();
    }
};

// With coins the campaign gets one package. A form without them gets a package list that is
// present but empty, and other types get no list at all.
Api::CampaignData Campaign(std::string name, CampaignTrigger trigger, CampaignType type,
                           std::optional<std::int64_t> coins = std::nullopt) {
    Api::CampaignData campaign;
    campaign.CampaginID = name + "-id";
    campaign.Name = name;
    campaign.Trigger = Api::Trigger{trigger};
    campaign.Type = type;
    if (coins) {
        Api::StorePackage package;
        package.Coins = Decimal(*coins);
        campaign.Packages = std::vector{package};
    } else if (type == CampaignType::Form) {
        campaign.Packages.emplace();
    }
    return campaign;
}

class CampaignTriggerJourney : public Testing::JourneyTest {
protected:
    CampaignTriggerJourney() {
        for (const char* name :
             {"SpecialOfferBlitzDialog", "SpecialOfferTripleDialog", "EmailSubscriptionDialog"}) {
            // The template runs each time a dialog of that name is built, so two offers of one
            // kind make two entries in seen.
            journey->GetEngine().GetScenes().RegisterTemplate(
                name, [this](Object& root) { root.Add<NotingDialog>().Seen = &seen; });
        }
    }
    // Sends an answer already marked as parsed, so the test begins behind the decoding of server
    // messages.
    void Push(CampaignTrigger trigger) {
        GameServer::Models::TriggerCampaignResponseModel model;
        model.Trigger = trigger;
        model.ParseSuccess = true;
        EventsManager::Instance().Publish(NotificationNames::SfsCampaignTrigger, model);
    }
    PromotionsModel& Promotions() { return journey->App().Project().Get<PromotionsModel>(); }

    // Shared ownership keeps each request alive after its dialog has closed, so the tests can read
    // them at the end.
    std::vector<std::shared_ptr<BaseDialogData>> seen;
};

TEST_F(CampaignTriggerJourney, EveryCampaignOnThePushedMomentOpensInTurnAndTheRestAreSkipped) {
    Push(CampaignTrigger::outOfCoins);
    journey->Step(5);
    EXPECT_TRUE(seen.empty()) << "no promotions yet, nothing to open";

    // The form dialog takes the player's name from the session, so it has to be there before the
    // push.
    journey->App().Project().Get<SessionModel>().FullName = "Ana Lima";
    // Of these only A, C, F and G may open. B waits for another moment, D has a type without a
    // dialog, and E is a form with no package to take the reward from. The unusable entries stand
    // between good ones to show that they do not end the run.
    Promotions().CampaginsList = std::vector{
        Campaign("A", CampaignTrigger::outOfCoins, CampaignType::Blitz),
        Campaign("B", CampaignTrigger::login, CampaignType::Info),
        Api::CampaignData{},  // a null entry of the reply
        Campaign("C", CampaignTrigger::outOfCoins, CampaignType::Form, 50000),
        Campaign("D", CampaignTrigger::outOfCoins, static_cast<CampaignType>(7)),
        Campaign("E", CampaignTrigger::outOfCoins, CampaignType::Form),
        Campaign("F", CampaignTrigger::outOfCoins, CampaignType::Triple),
        Campaign("G", CampaignTrigger::outOfCoins, CampaignType::Blitz),
    };
    Push(CampaignTrigger::outOfCoins);
    // The dialogs open one after another, so several frames are needed for the queue to run
    // through.
    journey->Step(20);

    ASSERT_EQ(seen.size(), 4u);
    // The kind of data tells which dialog was asked for, and the position in seen tells the order,
    // which follows the campaign list.
    const auto* blitz = dynamic_cast<SpecialOfferBlitzDialogData*>(seen[0].get());
    ASSERT_TRUE(blitz);
    EXPECT_EQ(blitz->SpecialOfferData.Name, "A");
    const auto* form = dynamic_cast<EmailSubscriptionDialogData*>(seen[1].get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->RewardAmount, Decimal(50000));
    EXPECT_EQ(form->UserName, "Ana Lima");
    EXPECT_EQ(form->CampaingID, "C-id");
    ASSERT_TRUE(dynamic_cast<SpecialOfferTripleDialogData*>(seen[2].get()));
    // The static_cast is sound because the dynamic_cast just above has confirmed the type.
    EXPECT_EQ(static_cast<SpecialOfferTripleDialogData&>(*seen[2]).SpecialOfferData.Name, "F");
    ASSERT_TRUE(dynamic_cast<SpecialOfferBlitzDialogData*>(seen[3].get()));
    EXPECT_EQ(static_cast<SpecialOfferBlitzDialogData&>(*seen[3]).SpecialOfferData.Name, "G");
    EXPECT_TRUE(Testing::Logged("Special offer type unrecognized: 7 in campaign: D"));
    EXPECT_TRUE(Testing::Logged("Form campaign without packages: E"));
    EXPECT_TRUE(Testing::Logged("empty campaign entry"));
}

TEST_F(CampaignTriggerJourney, ADroppedOfferLeavesNoSpinnerAndTheQueueGoesOn) {
    Promotions().CampaginsList =
        std::vector{Campaign("F", CampaignTrigger::closeStore, CampaignType::Triple)};
    Push(CampaignTrigger::closeStore);
    // Queued behind the offer, so it can appear only if the offer gives up its place.
    MakeDialog<GenericDialogData>("Oops!", "Next in line.", "OK")->Show();
    const std::string dialog = std::string(Testing::DialogRoot) + "/GenericDialog";
    journey->WaitFor(dialog + "/Panel");
    journey->Wait(0.7f);
    // The offer asked for a spinner when it was requested, and it must not remain over the dialog
    // that follows.
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    journey->Tap(dialog + "/Panel/PositiveHolder/Positive");
    journey->Step(3);
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    // Nothing showing, no spinner and an empty queue together mean that the offer has not been put
    // back.
    EXPECT_EQ(DialogManager::Instance().Queued(), 0u);
}

}  // namespace
}  // namespace Quimbel
