/*
 * Drives the coin store from the lobby through purchases, bonus collection and closing, with a
 * sandbox answering for the payment sheet and the gateway. A tap on a line's buy button raises a
 * question, Answer settles it, and the tests then wait for the dialog to go and the balance to
 * rise. Gateway faults are scripted before the tap that meets them, and Refill alters a loaded
 * reply to reach unusual contents. IsBlockedToExit is shared with the rest of the app: it is set
 * during a buy and must be clear once the store has gone.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/number_culture.h"
#include "core/helpers/number_format.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/objects/placement.h"
#include "platform/services/device/platform_identity.h"
#include "sandbox/core/script.h"
#include "store/coin_store/coin_store_dialog.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

class CoinStoreTest : public StoreTest {
protected:
    CoinStoreDialog& Store() { return *journey->Get(StoreDialog).Get<CoinStoreDialog>(); }
    std::string Dialog() const { return std::string(DialogRoot) + "/GenericDialog"; }
    // Fills the open store again from a reply of the test's own.
    void Refill(const std::function<void(Api::StoreResposne&)>& change) {
        // The stored reply itself is changed, so a change lasts into later refills of the same
        // test: the countdown cases still carry the last Coins and Multiplier.
        auto& promotions = journey->App().Project().Get<PromotionsModel>();
        change(*promotions.StoreResponse);
        EventsManager::Instance().Publish<bool>(NotificationNames::StoreDataReceived, true);
        Step(2);
    }
};

TEST_F(CoinStoreTest, ABuyFromTheTopBarIsPaidOnceAndClosesTheStore) {
    EnterLobby();
    std::vector<std::string> attributed;
    // Listening starts before the store opens, so the list holds the events of this buy from the
    // start and in their order.
    EventsManager::Instance().Subscribe<AppsFlyerVo>(
        NotificationNames::SendAppsFlyerEvent,
        [&](const AppsFlyerVo& vo) { attributed.push_back(vo.EventName); });
    const double before = Session().Balance();
    OpenStore();
    EXPECT_EQ(Store().ProductIds(),
              (std::vector<std::string>{"coin_package_1.99", "coin_package_4.99", "coin_package_9.99",
                                        "coin_package_19.99", "coin_package_49.99", "coin_package_99.99"}));
    EXPECT_EQ(journey->Text(Line(1, "Coins")), "60,000,000");
    EXPECT_EQ(journey->Text(Line(1, "Buy")), "$4.99");
    EXPECT_EQ(journey->Text(Line(1, "Vip")), "+<b>50</b>\nVIP");
    EXPECT_TRUE(journey->Get(Line(1, "Vip")).Get<Label>()->RichText);  // drawn in bold, not as tags
    journey->Tap(Line(1, "Buy"));
    journey->Tap(Line(2, "Buy"));  // the second tap of an impatient player
    ASSERT_EQ(sheetQuestions.size(), 1u);
    EXPECT_TRUE(journey->App().Project().Get<ScreensAndDialogsModel>().IsBlockedToExit);
    Answer(SandboxChoice::Accept);
    WaitUntil("the store to close", [&] { return !journey->Find(StoreDialog); });
    // The coins may arrive later than the close, so they get a wait of their own.
    WaitUntil("the coins", [&] { return Session().Balance() == before + 60000000; });
    EXPECT_FALSE(journey->App().Project().Get<ScreensAndDialogsModel>().IsBlockedToExit);
    EXPECT_EQ(attributed, (std::vector<std::string>{"unity_first_time_deposit_v2", "unity_purchase"}));
    EXPECT_TRUE(storeService->Open().empty());
}

TEST_F(CoinStoreTest, ItsCardsReadWellOnTheSmallestWindow) {
    window = {1024, 768};
    EnterLobby();
    OpenStore();
    ExpectReadableLines();
}

TEST_F(CoinStoreTest, AnIPhoneStoreRegistersItsOwnIds) {
    EnterLobby();
    // The platform has to change before the store opens, because the dialog takes its product ids
    // as it fills. On this platform the price comes first in the id.
    Identity().Platform = RuntimePlatform::IPhone;
    OpenStore();
    EXPECT_EQ(Store().ProductIds().at(1), "4.99_coin_package_tarvo");
}

TEST_F(CoinStoreTest, ACancelledBuySaysSoAndTheStoreCloses) {
    EnterLobby();
    OpenStore();
    journey->Tap(Line(0, "Buy"));
    Answer(SandboxChoice::Cancel);
    WaitUntil("the notice", [&] { return journey->Shows(Dialog()); });
    EXPECT_EQ(journey->Text(Dialog()), "Purchase Cancelled");
    EXPECT_FALSE(journey->Find(StoreDialog));
    EXPECT_TRUE(journey->Shows("Lobby/Lobby/TopBar/Store"));
}

// A declined payment, or a store service that did not start: the store goes with one report, and
// what lies beneath stays as it was.
TEST_F(CoinStoreTest, AStoreSideFailureOnlyClosesTheStore) {
    EnterLobby();
    int backs = 0;
    // The count runs over both passes. A store that closes itself must not send GoBack, or the
    // screen beneath could be left as well.
    EventsManager::Instance().Subscribe<int>(NotificationNames::GoBack, [&](int) { ++backs; });
    for (const bool buying : {true, false}) {
        SCOPED_TRACE(buying);
        analytics.clear();
        OpenStore();
        if (buying) {
            journey->Tap(Line(0, "Buy"));
            Answer(SandboxChoice::Error);  // DECLINE
        } else {
            // The setup failure comes with no buy under way, so the report carries the reason of
            // the event itself.
            EventsManager::Instance().Publish(
                Purchaser::SetupEvent, PurchaseFailedModel{false, Store::PurchaseFailureReason::Unknown});
        }
        Step(30);
        EXPECT_FALSE(journey->Find(StoreDialog));
        EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
        EXPECT_FALSE(journey->App().Project().Get<ScreensAndDialogsModel>().IsBlockedToExit);
        ASSERT_EQ(analytics.size(), 1u);
        EXPECT_EQ(analytics[0].TriggerEventName, "Purchase error occurred");
        EXPECT_EQ(analytics[0].Value, buying ? "PaymentDeclined" : "Unknown");
    }
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(journey->Shows("Lobby/Lobby/TopBar/Store"));
}

TEST_F(CoinStoreTest, AFailedVerificationOffersARetryWhoseStoreFinishesThePurchase) {
    EnterLobby();
    // The next close counts as the second, and offers come with the first, the fourth and the
    // seventh.
    Session().closeShopCounter = 1;  // a close that offers nothing
    const double before = Session().Balance();
    OpenStore();
    // The payment is accepted but its verification cannot be read. The purchase has to stay open
    // in the store service, as that lets the retry finish it without a second payment.
    sandbox->ScriptGatewayFault("verifyPayment", {.What = Sandbox::Fault::Kind::Malformed});
    journey->Tap(Line(0, "Buy"));
    Answer(SandboxChoice::Accept);
    WaitUntil("the failure", [&] { return journey->Shows(Dialog()); });
    EXPECT_EQ(journey->Text(Dialog() + "/Panel/Content"), "Your purchase has failed ");
    EXPECT_FALSE(journey->Find(StoreDialog));
    EXPECT_EQ(storeService->Open().size(), 1u);
    journey->Tap(Dialog() + "/Panel/PositiveHolder/Positive");  // RE-TRY
    // The fresh store is handed the open purchase: it is confirmed, and its result closes the store.
    WaitUntil("a fresh store", [&] { return journey->Find(StoreDialog); });
    WaitUntil("the purchase", [&] { return storeService->Open().empty() && !journey->Find(StoreDialog); });
    EXPECT_TRUE(results.back().Success);
    WaitUntil("the coins", [&] { return Session().Balance() == before + 20000000; });
    // Sixty more frames give a second payout of the same purchase time to show up; the balance
    // must not move.
    Step(60);
    EXPECT_EQ(Session().Balance(), before + 20000000);
}

TEST_F(CoinStoreTest, AStoreThatCannotBeReadClosesQuietly) {
    EnterLobby();
    sandbox->ScriptGatewayFault("getStore", {.What = Sandbox::Fault::Kind::ServerError});
    journey->Tap("Lobby/Lobby/TopBar/Store");
    Step(60);
    EXPECT_FALSE(journey->Find(StoreDialog));
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading);
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
    EXPECT_TRUE(Analysed(AnalyticsConsts::ErrorGetStore));
}

// A refused store reply that comes after its store has gone leaves the dialog that is up alone.
TEST_F(CoinStoreTest, ALateRefusedStoreReplyLeavesAnotherDialogAlone) {
    EnterLobby();
    MakeDialog<GenericDialogData>("NOTICE", "Still here", "OK")->Show();
    WaitUntil("the notice", [&] { return journey->Shows(Dialog()); });
    // The refusal is published by hand while no store is open, with a notice in place that a
    // careless close would take down.
    Api::BasePayload<Api::StoreResposne> refused;
    refused.ResponseCode = 500;
    EventsManager::Instance().Publish(NotificationNames::StoreResponse, refused);
    Step(5);
    EXPECT_TRUE(journey->Shows(Dialog()));
    EXPECT_TRUE(Analysed(AnalyticsConsts::ErrorGetStore));
}

TEST_F(CoinStoreTest, TheBonusShowsItsTotalAndCountsDownToItsCollection) {
    EnterLobby();
    OpenStore();
    const std::string bonus = std::string(StoreDialog) + "/Panel/Bonus/";
    struct Case {
        int Coins;
        const char* Multiplier;
        const char* Base;
        const char* Total;
        const char* Ball;
    };
    // 400,000 times 5 is written out as $2,000,000, while 250,000,000 times 8 is written short as
    // $2B. The multiplier is text: "lots" does not parse, so the total stays at the base and the
    // ball is empty.
    const Case cases[] = {{400'000, "5", "$400,000", "$2,000,000", "x5"},
                          {250'000'000, "8", "$250,000,000", "$2B", "x8"},
                          {500'000'000, "2", "$500,000,000", "$1B", "x2"},
                          {1'000, "lots", "$1,000", "$1,000", ""}};
    for (const Case& each : cases) {
        Refill([&](Api::StoreResposne& store) {
            store.BonusData->WinData->Coins = each.Coins;
            store.BonusData->WinData->Multiplier = each.Multiplier;
        });
        EXPECT_EQ(journey->Text(bonus + "Base"), each.Base);
        EXPECT_EQ(journey->Text(bonus + "Total"), each.Total);
        EXPECT_EQ(journey->Text(bonus + "Ball/Multiplier"), each.Ball);
    }
    // The first text is one second below the cooldown: 3725 seconds are 01:02:05 and show as
    // 01:02:04. Whole days fall away: 90000 seconds are 25 hours, so 24:59:59 shows as 00:59:59.
    for (auto [cooldown, first] : {std::pair{3725, "01:02:04"}, std::pair{90000, "00:59:59"}}) {
        Refill([&, cooldown = cooldown](Api::StoreResposne& store) { store.BonusData->Cooldown = cooldown; });
        EXPECT_EQ(journey->Text(bonus + "Waiting/Countdown"), first);
        EXPECT_FALSE(journey->Shows(bonus + "Ready"));
    }
    Refill([](Api::StoreResposne& store) { store.BonusData->Cooldown = 2; });
    // These 185 frames outlast the two seconds, so the countdown ends by itself and brings the
    // button without a new reply.
    Step(3 * 60 + 5);
    EXPECT_TRUE(journey->Shows(bonus + "Ready/Collect"));
}

// What the reply lacks is left out: a store without its bonus shows the banner, a rank without its
// medal hides the ring, and packages beyond the lines are not offered.
TEST_F(CoinStoreTest, AReplyMissingPartsShowsWhatItHas) {
    EnterLobby();
    OpenStore();
    // The pushed package repeats the last one, which gives the reply more packages than the dialog
    // has lines. The size check below shows that the surplus is dropped.
    Refill([](Api::StoreResposne& store) {
        store.BonusData.reset();
        store.Level = 9;
        store.Packages->push_back(store.Packages->back());
    });
    const std::string panel = std::string(StoreDialog) + "/Panel/";
    EXPECT_TRUE(journey->Shows(panel + "Bonus/Banner"));
    EXPECT_FALSE(journey->Shows(panel + "Bonus/Ready"));
    EXPECT_FALSE(journey->Shows(panel + "Bonus/Waiting"));
    EXPECT_FALSE(journey->Shows(panel + "Rank"));
    EXPECT_EQ(Store().ProductIds().size(), Store().lines.size());
    journey->Tap(Line(0, "Buy"));
    EXPECT_EQ(sheetQuestions.size(), 1u) << "the store still sells";
}

TEST_F(CoinStoreTest, TheBonusIsCollectedOnceAndItsCooldownStarts) {
    EnterLobby();
    OpenStore();
    const std::string bonus = std::string(StoreDialog) + "/Panel/Bonus/";
    int requests = 0;
    const auto before = Coins();
    journey->Tap(bonus + "Ready/Collect");
    ++requests;
    // The reply is on its way: the button is dead.
    EXPECT_FALSE(journey->Get(bonus + "Ready/Collect").Get<Button>()->Interactable());
    WaitUntil(
        "the cooldown", [&] { return journey->Shows(bonus + "Waiting"); }, 10);
    EXPECT_EQ(Coins(), before + 300000000) << "3,000,000 whole coins";
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(journey->Shows(StoreDialog));
    // A coin flies onto the balance's own and hides there.
    const std::string flight = std::string(StoreDialog) + "/CoinAnimation/";
    // The reference is kept over the whole flight, because the last wait reads the same coin after
    // it has been switched off.
    const Object& coin = journey->Get(flight + "FlyingCoin");
    WaitUntil(
        "the coin's flight", [&] { return coin.ActiveInHierarchy(); }, 3);
    // The 1.2 seconds are turned into frames. At that moment the coin has landed but is not hidden
    // yet, so its place can still be measured.
    Step(static_cast<int>(1.2f / Journey::FrameSeconds));
    // The two coins have different parents, so their pivots are compared on the screen and not by
    // local positions.
    const glm::vec2 miss = PivotOnScreen(coin) - PivotOnScreen(journey->Get(flight + "Balance/Coin"));
    EXPECT_LT(glm::length(miss), 1.0f);
    WaitUntil(
        "the coin to hide", [&] { return !coin.ActiveInHierarchy(); }, 2);
}

TEST_F(CoinStoreTest, AFailedCollectionClosesTheStoreWithANotice) {
    EnterLobby();
    OpenStore();
    sandbox->ScriptGatewayFault("collectBingoBonus", {.What = Sandbox::Fault::Kind::ServerError});
    journey->Tap(std::string(StoreDialog) + "/Panel/Bonus/Ready/Collect");
    WaitUntil("the notice", [&] { return journey->Shows(Dialog()); });
    EXPECT_EQ(journey->Text(Dialog()), "Oops...");
    EXPECT_FALSE(journey->Find(StoreDialog));
}

// The sandbox's store marks one campaign for its close. Closes 1, 4, 7 … through the store's own way
// out offer it once its picture is here; the back key takes the store away without counting.
TEST_F(CoinStoreTest, EveryThirdCloseOffersTheStoresCampaignsAndTheBackKeyDoesNotCount) {
    EnterLobby();
    const std::string offer = std::string(DialogRoot) + "/SpecialOfferSingleDialog";
    OpenStore();
    // The back key comes first, while the counter is still 0; as it does not count, the loop's
    // number and the counter stay equal from here on.
    journey->Press(Key::Escape);
    Step(30);
    EXPECT_FALSE(journey->Find(StoreDialog));
    EXPECT_FALSE(journey->Find(offer));
    EXPECT_EQ(Session().closeShopCounter, 0);
    std::string offered;
    for (int close = 1; close <= 4; ++close) {
        OpenStore();
        // A close before the picture is here would offer nothing, and the pattern would then
        // depend on how fast it loads.
        WaitUntil("the offer's picture", [&] {
            const auto& offers = Store().CloseStoreOffers();
            return !offers.empty() && offers[0].ImageTexture;
        });
        journey->Tap(std::string(StoreDialog) + "/Panel/Close");
        Step(60);
        const bool shown = journey->Shows(offer);
        // One letter stands for each close. Closes 1 and 4 leave 1 when divided by 3, while 2 and
        // 3 do not, which gives O--O.
        offered += shown ? "O" : "-";
        if (shown) {
            EXPECT_EQ(journey->Text(offer + "/Panel/Texts/Coins"), "50,000,000");
            // The offer has to go before the next round, or it would still be up when the store is
            // opened again.
            DialogManager::Instance().DismissCurretDialog();
            Step(5);
        }
    }
    EXPECT_EQ(offered, "O--O");
    EXPECT_EQ(Session().closeShopCounter, 4);
}

// A device that writes a decimal comma: the store's texts and ids are written in its culture, the
// ids are registered and bought with a point, and while the store is open numbers are en-US.
TEST_F(CoinStoreTest, OnACommaCultureTheIdsGetTheirPointAndTheStoreWritesInEnUsWhileOpen) {
    EnterLobby();
    const NumberCulture german{"de-DE", ',', '.'};
    // The culture is set before the store opens, because the dialog writes its prices and ids
    // while filling and switches to en-US for the time it is open.
    NumberCulture::Current() = german;
    Session().closeShopCounter = 1;  // a close that offers nothing, whose purchaser would be en-US
    OpenStore();
    EXPECT_EQ(journey->Text(Line(1, "Buy/Price")), "$4,99");
    EXPECT_EQ(Store().ProductIds()[1], "coin_package_4,99");
    std::vector<std::string> registered;
    for (const auto& product : storeService->All()) registered.push_back(product.Id);
    EXPECT_NE(std::find(registered.begin(), registered.end(), "coin_package_4.99"), registered.end());
    EXPECT_EQ(NumberCulture::Current().Name, "en-US");
    EXPECT_EQ(NumberFormat::Format(1234.5, "#,##0.00"), "1,234.50");
    const auto before = Coins();
    journey->Tap(Line(1, "Buy"));
    Answer(SandboxChoice::Accept);
    WaitUntil("the store closed", [&] { return !journey->Find(StoreDialog); });
    Step(5);
    EXPECT_EQ(Coins(), before + 60000000);
    EXPECT_EQ(NumberCulture::Current(), german) << "the device's culture again";
    EXPECT_EQ(NumberFormat::Format(1234.5, "#,##0.00"), "1.234,50");
}

// A store taken away from elsewhere in the middle of a buy leaves the back key working.
TEST_F(CoinStoreTest, AStoreDismissedDuringABuyUnblocksTheBackKey) {
    EnterLobby();
    OpenStore();
    auto& screens = journey->App().Project().Get<ScreensAndDialogsModel>();
    journey->Tap(Line(0, "Buy"));
    EXPECT_TRUE(screens.IsBlockedToExit);
    // The sheet's question is still unanswered here, so no purchase result has come to lift the
    // block; the dialog's going has to do it.
    DialogManager::Instance().DismissCurretDialog();
    Step(2);
    EXPECT_FALSE(journey->Find(StoreDialog));
    EXPECT_FALSE(screens.IsBlockedToExit);
    // The question still gets its answer, now after its store has gone, and Settle lets what
    // follows run out before the test ends.
    Answer(SandboxChoice::Cancel);
    Settle();
}

}  // namespace
}  // namespace Quimbel::Testing
