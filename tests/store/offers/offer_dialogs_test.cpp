/*
 * Checks the promotional offer dialogs from request to closing: a single package, a timed pair, a
 * choice of three, a gift and a personal offer. Each test builds its campaign or package in
 * memory, shows it through a dialog request and taps it by scene path. Paid packages go through
 * the sandbox's payment sheet, while free ones go out as requests on the event bus. The outcome is
 * read from the coins, the dialog's texts and buttons, and whether the dialog is still there. Time
 * moves only as the tests step or wait, so countdowns and celebrations can be checked at chosen
 * moments.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bus/notification_names.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/dialogs/offers/special_offer_dialog_data.h"
#include "core/models/promotions_model.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/services/system/system_bridge.h"
#include "sandbox/core/script.h"
#include "sandbox/hosts.h"
#include "store/offers/special_offer_dialogs.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

class OfferTest : public StoreTest {
protected:
    // The price must be text that Decimal::Parse accepts, because its result is dereferenced at
    // once. A price of "0" makes the package free.
    static Api::StorePackage Package(const char* price, std::int64_t coins, int points,
                                     const char* signature) {
        Api::StorePackage package;
        package.Price = *Decimal::Parse(price);
        package.Coins = Decimal(coins);
        package.EarnedLoyaltyPoints = points;
        package.PackageSignature = signature;
        return package;
    }
    // Builds a purchase campaign; the link test overrides its action. With the default timer of 0
    // the single offer shows no clock.
    static Api::CampaignData Campaign(std::vector<Api::StorePackage> packages, int timer = 0) {
        Api::CampaignData campaign;
        campaign.ClickToAction = "purchase";
        campaign.Packages = std::move(packages);
        campaign.Timer = timer;
        return campaign;
    }
    std::string Root(const std::string& dialog) const { return std::string(DialogRoot) + "/" + dialog; }
    // Waits until the dialog is really shown, then steps 30 more so that its opening is over
    // before anything is read or tapped. Tests that time the first moments, or expect no dialog,
    // call Show themselves.
    void Open(std::shared_ptr<BaseDialogData> request, const std::string& dialog) {
        request->Show();
        WaitUntil(dialog, [&] { return journey->Shows(Root(dialog)); });
        Step(30);
    }
};

// The button is checked between the tap and the sheet's answer, the only time it reads as
// processing.
TEST_F(OfferTest, ASingleOfferSellsItsPackageOnceAndLeaves) {
    EnterLobby();
    const auto before = Coins();
    Open(MakeDialog<SpecialOfferBaseDialogData>(Campaign({Package("4.99", 60000000, 50, "sandbox-sack")}),
                                                DialogViewType::SpecialOfferSingle, false),
         "SpecialOfferSingleDialog");
    const std::string panel = Root("SpecialOfferSingleDialog") + "/Panel/";
    EXPECT_EQ(journey->Text(panel + "Texts/Price"), "FOR ONLY\n$4.99");
    EXPECT_FALSE(journey->Shows(panel + "Clock"));
    journey->Tap(panel + "Buy");
    EXPECT_EQ(journey->Text(panel + "Buy"), "PROCESSING...");
    EXPECT_FALSE(journey->Get(panel + "Buy").Get<Button>()->Interactable());
    Answer(SandboxChoice::Accept);
    // The coins are waited for before the celebration, so the credit is proved apart from what the
    // dialog shows.
    WaitUntil("the coins", [&] { return Coins() == before + 60000000; });
    WaitUntil("the celebration",
              [&] { return journey->Shows(Root("SpecialOfferSingleDialog") + "/CoinParticle"); });
    // 3.2 times 60 is 192 steps, by which time the celebration has ended and taken the dialog with
    // it.
    Step(int(3.2f * 60));
    EXPECT_FALSE(journey->Find(Root("SpecialOfferSingleDialog")));
    EXPECT_TRUE(storeService->Open().empty());
}

// The subscription only counts. The request still goes on to the gateway, whose scripted fault
// brings up the notice.
TEST_F(OfferTest, AFreePackageIsCollectedByOneRequestAndAFailureExplains) {
    EnterLobby();
    int requests = 0;
    EventsManager::Instance().Subscribe<std::string>(NotificationNames::CollectCampaignBonusRequest,
                                                     [&](const std::string& signature) {
                                                         EXPECT_EQ(signature, "free-1");
                                                         ++requests;
                                                     });
    Open(MakeDialog<SpecialOfferBaseDialogData>(Campaign({Package("0", 5000000, 0, "free-1")}),
                                                DialogViewType::SpecialOfferSingle, false),
         "SpecialOfferSingleDialog");
    const std::string panel = Root("SpecialOfferSingleDialog") + "/Panel/";
    EXPECT_EQ(journey->Text(panel + "Buy"), "COLLECT");
    EXPECT_EQ(journey->Text(panel + "Texts/Price"), "FOR\nFREE");
    // The package earns 0 points, and its loyalty line stays hidden.
    EXPECT_FALSE(journey->Shows(panel + "Texts/Vip"));
    EXPECT_TRUE(sheetQuestions.empty());
    // Scripted before the tap, because the tap sends the request that has to meet the fault.
    sandbox->ScriptGatewayFault("collectCampaignBonus", {.What = Sandbox::Fault::Kind::ServerError});
    journey->Tap(panel + "Buy");
    EXPECT_FALSE(journey->Get(panel + "Buy").Get<Button>()->Interactable());
    WaitUntil("the notice", [&] { return journey->Shows(Root("GenericDialog")); });
    EXPECT_EQ(journey->Text(Root("GenericDialog")), "GENERAL ERROR");
    // Still one after the failure: the request is not sent again by itself.
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(journey->Find(Root("SpecialOfferSingleDialog")));
}

// A template without its purchaser cannot sell, and does not give the package away instead.
TEST_F(OfferTest, APricedPackageWithoutAStoreIsNeverCollectedFree) {
    EnterLobby();
    // This template holds the dialog component alone, with no panel, button or purchaser under it.
    journey->GetEngine().GetScenes().RegisterTemplate(
        "SpecialOfferSingleDialog", [](Object& root) { root.Add<SpecialOfferSingleDialog>(); });
    int requests = 0;
    EventsManager::Instance().Subscribe<std::string>(NotificationNames::CollectCampaignBonusRequest,
                                                     [&](const std::string&) { ++requests; });
    MakeDialog<SpecialOfferBaseDialogData>(Campaign({Package("4.99", 60000000, 50, "sandbox-sack")}),
                                           DialogViewType::SpecialOfferSingle, false)
        ->Show();
    WaitUntil("the offer", [&] { return journey->Find(Root("SpecialOfferSingleDialog")); });
    // There is no button to tap in the bare template, so the purchase handler is called directly.
    journey->Get(Root("SpecialOfferSingleDialog")).Get<SpecialOfferSingleDialog>()->OnPurchase();
    // Leaves time for a stray request or payment sheet to turn up before both are ruled out.
    Step(30);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(sheetQuestions.empty());
}

// A purchase finished elsewhere (one handed over again, say) is the open offer's success too.
TEST_F(OfferTest, APurchaseFinishedElsewhereEndsTheOpenOfferWithItsCelebration) {
    EnterLobby();
    Open(MakeDialog<SpecialOfferBaseDialogData>(Campaign({Package("4.99", 60000000, 50, "sandbox-sack")}, 75),
                                                DialogViewType::SpecialOfferSingle, false),
         "SpecialOfferSingleDialog");
    PurchaseResponsePayload paid;
    paid.Success = true;
    // The price differs from the open offer's 4.99, so the offer takes the result as its own
    // without matching the amount.
    paid.PurchasePrice = *Decimal::Parse("1.99");
    EventsManager::Instance().Publish(paid);
    Step(2);
    EXPECT_TRUE(journey->Shows(Root("SpecialOfferSingleDialog") + "/CoinParticle"));
    Step(int(3.2f * 60));
    EXPECT_FALSE(journey->Find(Root("SpecialOfferSingleDialog")));
    // No sheet was ever asked for: the celebration came from the published result alone.
    EXPECT_TRUE(sheetQuestions.empty());
}

TEST_F(OfferTest, TheCountdownShowsMinutesAndClosesTheOfferOnTime) {
    EnterLobby();
    // Shown without Open, whose 30 extra steps would use up part of the first second being read
    // here.
    MakeDialog<SpecialOfferBaseDialogData>(Campaign({Package("4.99", 60000000, 50, "sandbox-sack")}, 75),
                                           DialogViewType::SpecialOfferSingle, false)
        ->Show();
    WaitUntil("the offer", [&] { return journey->Find(Root("SpecialOfferSingleDialog")); });
    Step(2);
    const std::string clock = Root("SpecialOfferSingleDialog") + "/Panel/Clock/Time";
    // Two steps into 75 seconds a little over 74 remain, and the fraction is dropped: 01:14.
    EXPECT_EQ(journey->Text(clock), "01:14");
    // About 0.8 seconds are left after this wait, so the clock reads 00:00 while the offer is
    // still open. The next second runs past the end and closes it.
    journey->Wait(74.2f);
    EXPECT_EQ(journey->Text(clock), "00:00");
    journey->Wait(1);
    EXPECT_FALSE(journey->Find(Root("SpecialOfferSingleDialog")));
}

TEST_F(OfferTest, TheBlitzSwitchesToItsSecondPackageWhenTheFuseHasBurnt) {
    EnterLobby();
    // A timer of 10 burns down and switches the package; -1 has no fuse, so the first package must
    // stay.
    for (int timer : {10, -1}) {
        SCOPED_TRACE(timer);
        Open(MakeDialog<SpecialOfferBlitzDialogData>(Campaign(
                 {Package("2.99", 80000000, 30, "b1"), Package("4.99", 100000000, 50, "b2")}, timer)),
             "SpecialOfferBlitzDialog");
        const std::string panel = Root("SpecialOfferBlitzDialog") + "/Panel/";
        auto& blitz = *journey->Get(Root("SpecialOfferBlitzDialog")).Get<SpecialOfferBlitzDialog>();
        EXPECT_EQ(journey->Text(panel + "Buy"), "$2.99");
        // Past the fuse of 10 by half a second, so the switch to index 1 has happened when the
        // price and coins are read.
        journey->Wait(10.5f);
        EXPECT_EQ(blitz.PurchaseIndex(), timer > 0 ? 1 : 0);
        EXPECT_EQ(journey->Text(panel + "Buy"), timer > 0 ? "$4.99" : "$2.99");
        EXPECT_EQ(journey->Text(panel + "Coins"), timer > 0 ? "100,000,000" : "80,000,000");
        // Ends this round's dialog so that the next one opens afresh; the blitz reference must not
        // be used after it.
        DialogManager::Instance().DismissCurretDialog();
        Step(3);
    }
}

// The tap marks only the middle column as processing, but all three buttons are locked, so a
// second package cannot be bought meanwhile.
TEST_F(OfferTest, TheTripleBuysTheColumnTappedAndHoldsTheOthers) {
    EnterLobby();
    const auto before = Coins();
    Open(MakeDialog<SpecialOfferTripleDialogData>(Campaign(
             {Package("1.99", 20000000, 20, "sandbox-pouch"), Package("4.99", 60000000, 50, "sandbox-sack"),
              Package("9.99", 150000000, 100, "sandbox-chest")})),
         "SpecialOfferTripleDialog");
    const std::string panel = Root("SpecialOfferTripleDialog") + "/Panel/";
    // The products it registered went to the client log, one key per package.
    using Record = std::vector<std::pair<std::string, std::string>>;
    // The number in each key is the package's index, and each product name is "coin_package_"
    // followed by its price.
    const Record expected{
        {"message", "SetUpPurchaser"},
        {"PurchaseIssueSpecialOfferBaseDialog0_SetUpPurchaser:_product_name_", "coin_package_1.99"},
        {"PurchaseIssueSpecialOfferBaseDialog1_SetUpPurchaser:_product_name_", "coin_package_4.99"},
        {"PurchaseIssueSpecialOfferBaseDialog2_SetUpPurchaser:_product_name_", "coin_package_9.99"}};
    const auto log = sandbox->ClientLog();
    // One single record must hold all four entries. Their order does not matter, and further
    // entries in the record are allowed.
    EXPECT_TRUE(std::ranges::any_of(log, [&](const Record& record) {
        return std::ranges::all_of(expected,
                                   [&](const auto& entry) { return std::ranges::count(record, entry); });
    }));
    journey->Tap(panel + "Mid/Buy");
    EXPECT_EQ(journey->Text(panel + "Mid/Buy"), "PROCESSING...");
    EXPECT_EQ(journey->Text(panel + "Left/Buy"), "$1.99");
    for (const char* column : {"Left", "Mid", "Right"})
        EXPECT_FALSE(journey->Get(panel + column + "/Buy").Get<Button>()->Interactable()) << column;
    Answer(SandboxChoice::Accept);
    // The sum is the middle package's, which shows that the tapped column was the one paid for.
    WaitUntil("the coins", [&] { return Coins() == before + 60000000; });
    WaitUntil("the middle's celebration", [&] { return journey->Shows(panel + "Mid/CoinParticle"); });
    EXPECT_FALSE(journey->Shows(panel + "Left/CoinParticle"));
}

// Without the campaign's picture each offer shows at once on its own face, and the back key takes it.
TEST_F(OfferTest, AnOfferWithoutItsPictureShowsItsFaceAndTheBackKeyCloses) {
    EnterLobby();
    // The three requests are made up front and shown one after another; none of the campaigns has
    // an ImageTexture.
    const std::vector<std::pair<std::shared_ptr<BaseDialogData>, std::string>> offers = {
        {MakeDialog<SpecialOfferBaseDialogData>(Campaign({Package("4.99", 60000000, 50, "s1")}),
                                                DialogViewType::SpecialOfferSingle, false),
         "SpecialOfferSingleDialog"},
        {MakeDialog<SpecialOfferBlitzDialogData>(
             Campaign({Package("2.99", 80000000, 30, "b1"), Package("4.99", 100000000, 50, "b2")})),
         "SpecialOfferBlitzDialog"},
        {MakeDialog<SpecialOfferTripleDialogData>(
             Campaign({Package("1.99", 20000000, 20, "t1"), Package("4.99", 60000000, 50, "t2"),
                       Package("9.99", 150000000, 100, "t3")})),
         "SpecialOfferTripleDialog"},
    };
    for (const auto& [request, dialog] : offers) {
        SCOPED_TRACE(dialog);
        Open(request, dialog);
        // With no picture to wait for, the loading cover must be down already, and it must stay
        // down after the back key.
        EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
        EXPECT_TRUE(journey->Shows(Root(dialog) + "/Panel/Face/Picture/Picture"));
        journey->Press(Key::Escape);
        Step(30);
        EXPECT_FALSE(journey->Find(Root(dialog)));
        EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    }
}

// The campaign's own picture takes the place of the template's art.
TEST_F(OfferTest, AnOfferWithItsPictureShowsItInPlaceOfItsOwnArt) {
    EnterLobby();
    for (const char* dialog : {"SpecialOfferSingleDialog", "SpecialOfferBlitzDialog"}) {
        SCOPED_TRACE(dialog);
        // Each dialog is shown both ways with the same packages, so the picture alone accounts for
        // the emblem's coming and going.
        for (const bool pictured : {false, true}) {
            Api::CampaignData campaign =
                Campaign({Package("2.99", 80000000, 30, "b1"), Package("4.99", 100000000, 50, "b2")});
            if (pictured)
                campaign.ImageTexture =
                    journey->GetEngine().GetGraphics().Picture("welcome_pack", {640, 360}, Making::Now);
            // The std::string makes this compare the text; two bare char pointers would compare
            // addresses.
            if (dialog == std::string("SpecialOfferSingleDialog")) {
                Open(MakeDialog<SpecialOfferBaseDialogData>(campaign, DialogViewType::SpecialOfferSingle,
                                                            false),
                     dialog);
            } else {
                Open(MakeDialog<SpecialOfferBlitzDialogData>(campaign), dialog);
            }
            EXPECT_EQ(journey->Shows(Root(dialog) + "/Panel/Emblem"), !pictured);
            DialogManager::Instance().DismissCurretDialog();
            Step(3);
        }
    }
}

// The blitz needs two packages and gets one. Show is called directly because Open would wait for a
// dialog that is not going to stay.
TEST_F(OfferTest, AnOfferMissingItsPackagesCloses) {
    EnterLobby();
    MakeDialog<SpecialOfferBlitzDialogData>(Campaign({Package("2.99", 80000000, 30, "b1")}, 10))->Show();
    Step(30);
    EXPECT_FALSE(journey->Find(Root("SpecialOfferBlitzDialog")));
    // Closing early must not leave the loading cover over the lobby.
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
}

TEST_F(OfferTest, TheGiftIsCollectedOnceAndClosesWhenItsCoinsHaveFlown) {
    EnterLobby();
    auto& promotions = journey->App().Project().Get<PromotionsModel>();
    // Stops the test here if there is no gift, since the next line dereferences it.
    ASSERT_TRUE(promotions.BonusLink);
    // A copy, so the amount set below does not change the model's own gift.
    Api::BonusLinkData gift = *promotions.BonusLink;
    gift.CurrencyAmount = 150050;
    const auto before = Coins();
    Open(MakeDialog<SpecialOfferBonusDialogData>(gift), "SpecialOfferBonusDialog");
    const std::string panel = Root("SpecialOfferBonusDialog") + "/Panel/";
    // The amount is shown in hundredths with the rest dropped: 150050 / 100 = 1500.5, shown as
    // 1,500.
    EXPECT_EQ(journey->Text(panel + "Coins"), "1,500");
    journey->Tap(panel + "Collect");
    EXPECT_FALSE(journey->Get(panel + "Collect").Get<Button>()->Interactable());
    WaitUntil("the coins' flight",
              [&] { return journey->Shows(Root("SpecialOfferBonusDialog") + "/CollectParticles"); });
    WaitUntil("the gift to close", [&] { return !journey->Find(Root("SpecialOfferBonusDialog")); });
    // Only a rise is checked, because the amount above was changed in the test's copy alone.
    EXPECT_GT(Coins(), before);
}

}  // namespace
}  // namespace Quimbel::Testing

namespace Quimbel::Testing {
namespace {

// The replies are published by hand, one for each of two openings: the first ends in the
// celebration, the second in an error notice.
TEST_F(OfferTest, APersonalOfferAsksOnceAndAnEmptyMessageIsARefusal) {
    EnterLobby();
    std::vector<std::string> asked;
    EventsManager::Instance().Subscribe<std::string>(NotificationNames::CollectPersonalOfferRequest,
                                                     [&](const std::string& id) { asked.push_back(id); });
    // The gateway's answers are the test's: the reply command hands them on by their type.
    EventsManager::Instance().RemoveCommand(NotificationNames::CollectPersonalOfferRequest);
    // Open waits only for the dialog's root. The content sits in the Container, which appears with
    // the picture, so that is waited for as well before a tap.
    auto open = [&] {
        Open(MakeDialog<PersonalOfferDialogData>(Sandbox::PictureAddress("lottery.svg"),
                                                 Package("0", 25000000, 0, "p"), "17"),
             "PersonalOfferDialog");
        WaitUntil("the offer's picture",
                  [&] { return journey->Shows(Root("PersonalOfferDialog") + "/Container"); });
    };
    open();
    const std::string panel = Root("PersonalOfferDialog") + "/Container/Panel/";
    EXPECT_EQ(journey->Text(panel + "Coins"), "25,000,000");
    journey->Tap(panel + "Collect");
    EXPECT_EQ(journey->Text(panel + "Collect"), "PROCESSING...");
    EXPECT_FALSE(journey->Get(panel + "Collect").Get<Button>()->Interactable());
    // Checked right after the tap: the request goes out at once, a single time, with the offer's
    // own id.
    EXPECT_EQ(asked, std::vector<std::string>{"17"});
    // A reply left at its defaults counts as success; Message is what makes the later one a
    // refusal.
    EventsManager::Instance().Publish(Api::CollectPersonalOfferResponse{});
    Step(2);
    EXPECT_TRUE(journey->Shows(Root("PersonalOfferDialog") + "/CoinParticle"));
    Step(int(3.2f * 60));
    EXPECT_FALSE(journey->Find(Root("PersonalOfferDialog")));

    // The first dialog has closed itself, so the refusal needs a new one. It is not tapped this
    // time: the published reply alone ends it.
    open();
    Api::CollectPersonalOfferResponse refused;
    refused.Message = "";
    EventsManager::Instance().Publish(refused);
    Step(5);
    EXPECT_EQ(journey->Text(Root("GenericDialog") + "/Panel/Content"), "Error occurred.");
    EXPECT_FALSE(journey->Find(Root("PersonalOfferDialog")));
}

// Without a picture of its own the offer shows, but empty: nothing to tap but the back key.
TEST_F(OfferTest, APersonalOfferWithoutItsPictureHidesItsContentTillTheBackKey) {
    EnterLobby();
    Open(MakeDialog<PersonalOfferDialogData>("", Package("0", 25000000, 0, "p"), "17"),
         "PersonalOfferDialog");
    // Another 60 steps, so that content appearing late would be noticed too.
    Step(60);
    EXPECT_TRUE(journey->Shows(Root("PersonalOfferDialog")));
    EXPECT_FALSE(journey->Shows(Root("PersonalOfferDialog") + "/Container"));
    // The loading cover must not stay either, or the player would face a blocked screen instead of
    // an offer that the back key can close.
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    journey->Press(Key::Escape);
    Step(30);
    EXPECT_FALSE(journey->Find(Root("PersonalOfferDialog")));
}

// A link offer without a package: its store link opens the coin store in its place, and its web link
// opens the page, as often as it is tapped.
TEST_F(OfferTest, ALinkOfferOpensTheStoreOrItsPage) {
    EnterLobby();
    for (const char* type : {"feature_link", "external_link"}) {
        SCOPED_TRACE(type);
        Api::CampaignData campaign = Campaign({});
        campaign.ClickToAction = "openLink";
        // One default link is created here, so front() is valid in the lines below.
        campaign.DeepLinks = std::vector<Api::DeepLink>(1);
        campaign.DeepLinks->front().Type = type;
        campaign.DeepLinks->front().Target = "https://lumora.invalid/deals";
        Open(MakeDialog<SpecialOfferBaseDialogData>(campaign, DialogViewType::SpecialOfferSingle, false),
             "SpecialOfferSingleDialog");
        const std::string panel = Root("SpecialOfferSingleDialog") + "/Panel/";
        // With no package there is nothing to price or count, so the buy button and the coins are
        // hidden and the Free button takes the tap.
        EXPECT_FALSE(journey->Shows(panel + "Buy"));
        EXPECT_FALSE(journey->Shows(panel + "Coins"));
        journey->Tap(panel + "Free");
        Step(2);
        if (std::string_view(type) == "feature_link") {
            EXPECT_FALSE(journey->Find(Root("SpecialOfferSingleDialog")));
            WaitUntil("the store", [&] { return journey->Find(StoreDialog); });
            // The store has taken the offer's place and is dismissed so that the web link's round
            // starts from the lobby.
            DialogManager::Instance().DismissCurretDialog();
            Step(5);
            continue;
        }
        // The offer stays open after a web link, so a second tap opens the page again. The list
        // holds just these two, so the store link opened no page.
        journey->Tap(panel + "Free");
        EXPECT_EQ(journey->System().Opened,
                  (std::vector<std::string>{"https://lumora.invalid/deals", "https://lumora.invalid/deals"}));
        EXPECT_TRUE(journey->Find(Root("SpecialOfferSingleDialog")));
    }
}

}  // namespace
}  // namespace Quimbel::Testing
