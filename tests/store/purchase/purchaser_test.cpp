/*
 * Drives a purchase from the buy call through the sandbox payment sheet to the server's
 * verification, and checks what the player is paid, what stays open at the store and which
 * recovery keys remain in the preferences. The usual path is SignIn, SetUp to load a catalogue,
 * Buy to raise the sheet, Answer to choose its outcome, and Settle to let the verification finish.
 * Refused or cancelled buys are reported in setups, next to the set-up outcomes, while delivered
 * purchases that reach a verdict are reported in results. Several tests call SetUp a second time,
 * because that is when a purchase still open at the store is handed over again.
 */
#include <gtest/gtest.h>

#include "core/analytics/apps_flyer_vo.h"
#include "core/bus/notification_names.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/services/device/platform_identity.h"
#include "sandbox/core/script.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

using Store::PurchaseFailureReason;

class PurchaserTest : public StoreTest {
protected:
    // The price passed on is 4.99 whatever id is given, so a test buying another id still sees
    // that price in its result. The step after the call lets the sheet or the refusal appear
    // before the caller looks. The same purchaser is returned, so the call can be wrapped round
    // SetUp() in one line.
    Purchaser& Buy(Purchaser& purchaser, const std::string& id = "coin_package_4.99",
                   const std::string& signature = "sandbox-sack") {
        purchaser.BuyConsumable(id, signature, *Decimal::Parse("4.99"));
        Step();
        return purchaser;
    }
    bool Stored(PlayerPrefsKey key) { return !PlayerPrefsHelper::Get(key, "").empty(); }
};

TEST_F(PurchaserTest, APaidPurchaseIsVerifiedConfirmedAndPaidOnce) {
    SignIn();
    // Balances are compared by difference, so the test doesn't depend on what the account starts
    // with.
    const auto before = Coins();
    // A culture with a decimal comma writes the id so; the store knows it with a point.
    Purchaser& purchaser = SetUp({"coin_package_4,99"});
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_TRUE(setups[0].Success);
    Buy(purchaser, "coin_package_4,99");
    // The signature must already be stored while the sheet is unanswered, because a payment that
    // completes later can be verified only if it is still there.
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseGeneratedKey, ""), "sandbox-sack");
    Answer(SandboxChoice::Accept);
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(results[0].PurchasePrice, *Decimal::Parse("4.99"));
    // CoinsBought is a float, yet the exact comparison holds: 60000000 is 234375 times 256, which
    // a float represents without rounding.
    EXPECT_EQ(results[0].CoinsBought, 60000000.0f);
    EXPECT_TRUE(results[0].IsFirstDeposit);
    EXPECT_EQ(Coins(), before + 60000000);
    EXPECT_TRUE(storeService->Open().empty());
    for (auto key : {PlayerPrefsKey::PurchaseGeneratedKey, PlayerPrefsKey::PurchaseProof,
                     PlayerPrefsKey::PurchaseTransactionID, PlayerPrefsKey::PurchaseProductID})
        EXPECT_FALSE(Stored(key)) << EnumName(key);
}

TEST_F(PurchaserTest, TheStoreRefusesWhatItCannotSell) {
    SignIn();
    // Adds a purchaser to a bare object and never initialises it, which SetUp would have done.
    Object& holder = Engine::Current().GetScenes().Persistent().AddChild("Early");
    // Before any set-up there is no store to buy from.
    Buy(holder.Add<Purchaser>());
    // The refused buy is reported as a failed entry in setups, not in results.
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_FALSE(setups[0].Success);
    EXPECT_EQ(setups[0].FailureReason, PurchaseFailureReason::PurchasingUnavailable);
    Purchaser& purchaser = SetUp();
    Buy(purchaser, "coin_package_999.99");
    EXPECT_EQ(setups.back().FailureReason, PurchaseFailureReason::PurchasingUnavailable);
    // Both refusals happen before any payment sheet is raised, so there is nothing for the player
    // to answer.
    EXPECT_FALSE(sheet);
    // The sheet's other two ways out.
    for (auto [choice, reason] : {std::pair{SandboxChoice::Cancel, PurchaseFailureReason::UserCancelled},
                                  std::pair{SandboxChoice::Error, PurchaseFailureReason::PaymentDeclined}}) {
        // The same purchaser serves both rounds, so the second one also shows that a cancelled buy
        // doesn't block the next.
        Buy(purchaser);
        Answer(choice);
        EXPECT_FALSE(setups.back().Success);
        EXPECT_EQ(setups.back().FailureReason, reason);
    }
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(storeService->Open().empty());
}

TEST_F(PurchaserTest, AFailedVerificationStaysOpenAndIsVerifiedAtTheNextSetUp) {
    SignIn();
    const auto before = Coins();
    Buy(SetUp());
    // The fault has to be scripted before the sheet is accepted, since the verification request
    // follows the acceptance.
    sandbox->ScriptGatewayFault("verifyPayment", {.What = Sandbox::Fault::Kind::ServerError});
    Answer(SandboxChoice::Accept);
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    EXPECT_EQ(results[0].PurchasePrice, *Decimal::Parse("4.99"));
    ASSERT_EQ(storeService->Open().size(), 1u);
    // The signature has to outlive the failure: the next set-up needs it to verify the purchase
    // again.
    EXPECT_TRUE(Stored(PlayerPrefsKey::PurchaseGeneratedKey));
    // The server did its work before it failed: the hand-over is accepted and pays nothing more.
    EXPECT_EQ(Coins(), before + 60000000);

    SignIn();  // the next run
    SetUp();
    Settle();
    // The count is one and not two, which holds only if the failed result of the first run has
    // been dropped by SignIn or SetUp in between.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(results[0].PurchasePrice, Decimal{});  // the price is not kept
    EXPECT_TRUE(storeService->Open().empty());
    EXPECT_EQ(Coins(), before + 60000000);
}

// A reply for one purchase must not wipe the recovery of a buy begun while it was on its way.
TEST_F(PurchaserTest, AnAcceptedReplyLeavesTheRecoveryKeysOfALaterBuy) {
    SignIn();
    Buy(SetUp());
    Answer(SandboxChoice::Accept);
    // Overwriting the signature between the acceptance and the reply imitates a second buy that
    // began meanwhile. The reply still belongs to "sandbox-sack", so the stored value no longer
    // matches the purchase being confirmed.
    PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseGeneratedKey, "sandbox-later");
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_TRUE(storeService->Open().empty());
    EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseGeneratedKey, ""), "sandbox-later");
    // The other three keys stay as well: clearing goes by the signature as a whole, not key by
    // key.
    for (auto key : {PlayerPrefsKey::PurchaseProof, PlayerPrefsKey::PurchaseTransactionID,
                     PlayerPrefsKey::PurchaseProductID})
        EXPECT_TRUE(Stored(key)) << EnumName(key);
}

TEST_F(PurchaserTest, APurchaseWhoseListenerIsGoneWaitsForTheNextSetUp) {
    SignIn();
    const auto before = Coins();
    Purchaser& purchaser = Buy(SetUp());
    // The step after this lets the destruction go through before the payment is accepted, so the
    // delivery finds nobody listening. The purchaser reference must not be used from here on.
    purchaser.GetObject().Destroy();
    Step();
    Answer(SandboxChoice::Accept);
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(storeService->Open().size(), 1u);
    // The new set-up brings a new listener, and the purchase left open is handed to it and paid
    // once.
    SetUp();
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(Coins(), before + 60000000);
    EXPECT_TRUE(storeService->Open().empty());
}

// A hand-over with no stored signature, or one already recovered by hand, is completed unverified.
TEST_F(PurchaserTest, AHandOverWithoutAStoredSignatureOrOnceRecoveredIsCompletedUnverified) {
    SignIn();
    for (const bool recovered : {false, true}) {
        SCOPED_TRACE(recovered);
        const auto before = Coins();
        Purchaser& purchaser = Buy(SetUp());
        purchaser.GetObject().Destroy();
        Step();
        Answer(SandboxChoice::Accept);
        // One pass keeps the signature and sets the recovery mark, the other leaves the mark alone
        // and removes the signature. Either condition has to be enough by itself to skip
        // verification.
        if (recovered) {
            PlayerPrefsHelper::Set(PlayerPrefsKey::PurchaseRecoveryMade, true);
        } else {
            PlayerPrefsHelper::Remove(PlayerPrefsKey::PurchaseGeneratedKey);
        }
        SetUp();
        Settle();
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(storeService->Open().empty());
        // The payment was accepted, yet the balance stays as it was, since coins come with the
        // verification that is skipped here.
        EXPECT_EQ(Coins(), before);
        // The mark is used up by one hand-over. If it stayed, later purchases would be completed
        // without being verified or paid.
        EXPECT_FALSE(PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseRecoveryMade, false));
    }
}

// A buy made before its own set-up has answered goes by the catalogue of the set-up before.
TEST_F(PurchaserTest, ABuyBeforeItsSetUpHasAnsweredUsesTheEarlierCatalogue) {
    SignIn();
    SetUp({"coin_package_4.99"});
    Purchaser& next = Engine::Current().GetScenes().Persistent().AddChild("Next").Add<Purchaser>();
    // Called directly and with no step before the two buys, so the answer to this set-up cannot
    // have arrived when they run. Adding a step here would test something else.
    next.InitializePurchasing(Session().CmsId(), {"coin_package_4.99", "coin_package_9.99"},
                              &journey->App().Project().Get<ApiService>());
    next.BuyConsumable("coin_package_9.99", "sandbox-chest", *Decimal::Parse("9.99"));
    ASSERT_FALSE(setups.empty());
    EXPECT_FALSE(setups.back().Success) << "not in the earlier catalogue";
    EXPECT_EQ(setups.back().FailureReason, Store::PurchaseFailureReason::PurchasingUnavailable);
    next.BuyConsumable("coin_package_4.99", "sandbox-sack", *Decimal::Parse("4.99"));
    Step();
    // A single question was asked: the 9.99 buy was refused without a sheet, and the 4.99 buy,
    // known to the earlier catalogue, raised one.
    EXPECT_EQ(sheetQuestions.size(), 1u);
}

TEST_F(PurchaserTest, AnIPhonePurchaseIsVerifiedByItsTransaction) {
    SignIn();
    // The platform is switched before SetUp, so both the set-up and the purchase run as on an
    // iPhone.
    Identity().Platform = RuntimePlatform::IPhone;
    const auto before = Coins();
    Buy(SetUp({"4.99_coin_package_tarvo"}), "4.99_coin_package_tarvo");
    Answer(SandboxChoice::Accept);
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(Coins(), before + 60000000);
    EXPECT_TRUE(storeService->Open().empty());
}

TEST_F(PurchaserTest, OnTheWebADeliveredPurchaseFailsAndCloses) {
    SignIn();
    Identity().Platform = RuntimePlatform::Web;
    Buy(SetUp());
    Answer(SandboxChoice::Accept);
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    // Unlike a failed verification, which waits for the next set-up, this failure closes the
    // purchase, so it is not handed over again.
    EXPECT_TRUE(storeService->Open().empty());
}

TEST_F(PurchaserTest, AnEmptyReceiptOfTheOwnBuyEndsItAndStaysOpen) {
    SignIn();
    Purchaser& purchaser = Buy(SetUp());
    // The sheet is dropped unanswered and the earlier outcomes are cleared, so the single entry
    // expected below can come only from the direct ProcessPurchase call.
    sheet = nullptr;
    setups.clear();
    const auto result =
        purchaser.ProcessPurchase({.Id = "coin_package_4.99", .Receipt = R"({"Payload":""})"});
    // Pending tells the store that the purchase is not finished, so it is kept and not completed
    // on a receipt that cannot be verified.
    EXPECT_EQ(result, Store::PurchaseProcessingResult::Pending);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0].FailureReason, PurchaseFailureReason::Unknown);
    EXPECT_TRUE(results.empty());
}

TEST_F(PurchaserTest, AFirstDepositIsAttributedBeforeThePurchase) {
    SignIn();
    std::vector<std::string> sent;
    EventsManager::Instance().Subscribe<AppsFlyerVo>(
        NotificationNames::SendAppsFlyerEvent,
        [&](const AppsFlyerVo& vo) { sent.push_back(vo.EventName + " " + vo.Value); });
    Purchaser& purchaser = SetUp();
    purchaser.SendAppsflyerSuccessfulPurchase("4.99", true);
    purchaser.SendAppsflyerSuccessfulPurchase("1.99", false);
    // The 4.99 deposit gives two events, the first-time one ahead of the plain purchase, and the
    // 1.99 purchase gives one, hence three entries. The vector comparison checks their order too.
    EXPECT_EQ(sent, (std::vector<std::string>{"unity_first_time_deposit_v2 4.99", "unity_purchase 4.99",
                                              "unity_purchase 1.99"}));
}

}  // namespace
}  // namespace Quimbel::Testing
