/*
 * Plays the coin store dialog and its ball machine inside a running app, from the lobby's store
 * button to the closed dialog. The fixture registers the dialog's template, fetches a store reply,
 * taps the store open and hands the reply to init itself, so a test can edit the reply first. The
 * tests then tap by scene path, or call the dialog directly where a tap would not reach, and step
 * time on by hand. A roll and a purchase each hold the store open, and most of the checks turn on
 * that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "core/models/promotions_model.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/store/store_templates.h"
#include "store/coin_store/ball_physics.h"
#include "store/coin_store/coin_store_dialog_old.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

// The older store in the top bar's place of the current one, handed the sandbox's store reply once
// it is up, as its opener would.
class OldStoreTest : public StoreTest {
protected:
    static std::string Machine(const std::string& part) {
        return std::string(StoreDialog) + "/Panel/Machine/" + part;
    }

    // The template is registered after the lobby is up and before the store button is tapped, so
    // the tap builds this dialog. The change runs on the reply before the dialog reads it.
    CoinStoreDialogOld& Open(const std::function<void(Api::StoreResposne&)>& change = {}) {
        EnterLobby();
        journey->GetEngine().GetScenes().RegisterTemplate("CoinStoreDialog", BuildCoinStoreDialogOld);
        return OpenAgain(change);
    }
    // The store once more, in the lobby of the run.
    CoinStoreDialogOld& OpenAgain(const std::function<void(Api::StoreResposne&)>& change = {}) {
        auto& promotions = journey->App().Project().Get<PromotionsModel>();
        // Clears the reply of an earlier opening; otherwise the wait below would end at once on
        // the stale one.
        promotions.StoreResponse.reset();
        journey->App().Project().Get<ApiService>().GetStore(Session().CmsId());
        WaitUntil("the store reply", [&] { return promotions.StoreResponse.has_value(); });
        journey->Tap("Lobby/Lobby/TopBar/Store");
        WaitUntil("the store", [&] { return journey->Find(StoreDialog); });
        Step(2);
        EXPECT_TRUE(DialogManager::Instance().IsShowingLoading) << "it waits for its reply";
        auto* store = journey->Get(StoreDialog).Get<CoinStoreDialogOld>();
        // Edits the model's reply in place and before init, so the dialog starts from the changed
        // values.
        if (change) change(*promotions.StoreResponse);
        store->init(*promotions.StoreResponse);
        WaitUntil("the store ready", [&] { return !DialogManager::Instance().IsShowingLoading; });
        return *store;
    }
    // Keeps the order of BonusBalls and skips empty or inactive entries. The raw pointers own
    // nothing, so an entry must not be read once its ball is destroyed.
    std::vector<CoinStoreBall*> Balls(CoinStoreDialogOld& store) {
        std::vector<CoinStoreBall*> balls;
        for (auto& ball : store.BonusBalls)
            if (ball && ball->GetObject().ActiveSelf()) balls.push_back(ball.Get());
        return balls;
    }
    // A speed of up to 5 counts as rest, so slight trembling does not hold up the wait. An empty
    // list is at rest too.
    static bool AtRest(const std::vector<CoinStoreBall*>& balls) {
        for (CoinStoreBall* ball : balls)
            if (glm::length(ball->Body()->Velocity()) > 5) return false;
        return true;
    }
    // Inside the glass: a ball's centre at least its radius from every wall.
    static bool Inside(const CoinStoreBall& ball) {
        const Object& object = ball.GetObject();
        // The anchor is a fraction of the parent's size and Position an offset from it: anchor 0.5
        // in a width of 200 with offset -30 puts the centre at 70.
        const glm::vec2 centre = object.Anchor * object.Parent()->Size + object.Position;
        // One unit of tolerance: a ball of radius 20 may have its centre 19 from a wall.
        const float r = ball.Body()->Radius - 1;
        return centre.x >= r && centre.y >= r && centre.x <= object.Parent()->Size.x - r &&
               centre.y <= object.Parent()->Size.y - r;
    }
};

TEST_F(OldStoreTest, ItOpensWithTheRepliesLinesAndBallsWhichSettleOnTheFloor) {
    // A multiplier of 0 leaves the fifth ball with a bare "x" as its label.
    CoinStoreDialogOld& store =
        Open([](Api::StoreResposne& reply) { reply.BonusData->Multipliers->at(4) = 0; });
    EXPECT_EQ(journey->Text(Line(0, "Buy/Price")), "$1.99");
    EXPECT_EQ(store.ProductIds().front(), "coin_package_1.99") << "the price as the reply wrote it";
    const auto balls = Balls(store);
    std::vector<std::string> labels;
    for (CoinStoreBall* ball : balls) labels.push_back(ball->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"x1", "x2", "x3", "x5", "x"}));
    EXPECT_EQ(journey->Text(Machine("Bonus")), "$1,000,000");
    EXPECT_TRUE(journey->Shows(Machine("Roll")));
    WaitUntil(
        "the balls at rest", [&] { return AtRest(balls); }, 8);
    for (CoinStoreBall* ball : balls) {
        EXPECT_TRUE(Inside(*ball)) << ball->text();
        const Object& object = ball->GetObject();
        // Y grows downwards, so a value above half the parent's height is the lower half.
        EXPECT_GT(object.Anchor.y * object.Parent()->Size.y + object.Position.y, object.Parent()->Size.y / 2)
            << "in the lower half: " << ball->text();
    }
}

// The wind lifts the balls; the server's ball (index 2, "x3") flies into the slot, the bonus counts up
// to its total and is collected, and only then may the store close.
TEST_F(OldStoreTest, ARollBlowsTheBallsAndTheChosenOneLandsInTheSlot) {
    // The 30 set here is what the wait of 31 at the end outlasts.
    CoinStoreDialogOld& store =
        Open([](Api::StoreResposne& reply) { reply.BonusData->CooldownDuration = 30; });
    const auto balls = Balls(store);
    WaitUntil(
        "the balls at rest", [&] { return AtRest(balls); }, 8);
    float lowest = 1e9f;
    // With y growing downwards this is the topmost resting ball. If it rests at 300, some ball
    // must rise above 260 for the lift to count.
    for (CoinStoreBall* ball : balls) lowest = std::min(lowest, ball->GetObject().Position.y);
    EXPECT_FALSE(journey->Shows(Machine("Slot/Frame"))) << "no empty slot under the glass";
    journey->Tap(Machine("Roll"));
    EXPECT_TRUE(store.BonusInProgress);
    Step(60);
    float highest = 1e9f;
    for (CoinStoreBall* ball : balls) highest = std::min(highest, ball->GetObject().Position.y);
    EXPECT_LT(highest, lowest - 40) << "the air stream lifts them";
    store.CloseStore();
    EXPECT_TRUE(journey->Find(StoreDialog)) << "no close during a roll";
    // A Ref taken before the flight turns empty when the ball is destroyed, which the raw pointer
    // in the list could not show.
    Ref<CoinStoreBall> chosen = *balls[2];
    WaitUntil(
        "the chosen ball in the slot", [&] { return journey->Shows(Machine("Slot/DropBall")); }, 6);
    EXPECT_FALSE(chosen) << "the ball that flew is gone";
    EXPECT_EQ(journey->Text(Machine("Slot/DropBall")), "x3");
    Step();
    EXPECT_TRUE(journey->Shows(Machine("Slot/Frame"))) << "the slot frames its ball";
    WaitUntil(
        "the collection", [&] { return !store.BonusInProgress; }, 6);
    // Gives the counting text time to reach its total: 1,000,000 times the x3 ball is 3,000,000.
    Step(90);
    EXPECT_EQ(journey->Text(Machine("Bonus")), "3,000,000");
    EXPECT_TRUE(journey->Shows(Machine("Timer")));
    EXPECT_FALSE(journey->Shows(Machine("Roll")));
    // The button is hidden by now, so the handler is called directly.
    store.OnBonusButton();
    EXPECT_FALSE(store.BonusInProgress) << "one roll per store";
    // Its cooldown over, the store that has rolled offers no button that would not roll.
    journey->Wait(31);
    EXPECT_FALSE(journey->Shows(Machine("Timer")));
    EXPECT_FALSE(journey->Shows(Machine("Roll")));
}

TEST_F(OldStoreTest, ItsCardsReadWellOnTheSmallestWindow) {
    // Set before Open, which enters the lobby, so everything is laid out at this size.
    window = {1024, 768};
    Open();
    Step(60);
    ExpectReadableLines();
}

TEST_F(OldStoreTest, ABuyGoesThroughThePurchaserAndCreditsOnce) {
    CoinStoreDialogOld& store = Open();
    const auto before = Coins();
    journey->Tap(Line(1, "Buy"));
    EXPECT_TRUE(store.PurchaseInProgress);
    // Called directly while the first purchase is pending; the single sheet question counted below
    // shows that it was turned away.
    store.PurchseLine(2);  // a second tap buys nothing more
    store.CloseStore();
    EXPECT_TRUE(journey->Find(StoreDialog)) << "no close during a buy";
    Answer(SandboxChoice::Accept);
    WaitUntil("the result", [&] { return !results.empty(); });
    // Settling after the first result gives a second one time to arrive before the count is
    // checked.
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(sheetQuestions.size(), 1u);
    EXPECT_FALSE(journey->Find(StoreDialog)) << "the store closes on its result";
    EXPECT_GT(Coins(), before);
    EXPECT_TRUE(storeService->Open().empty());
}

// A store-side failure says so and closes the store, unless a roll holds it open; a purchase result
// during a roll closes nothing either.
TEST_F(OldStoreTest, FailuresAndResultsCloseTheStoreOnlyWhenNoRollHoldsIt) {
    // A null notice marks the paid case, in which no message is expected.
    const struct {
        SandboxChoice answer;
        bool rolling;
        const char* notice;
    } cases[] = {
        {SandboxChoice::Cancel, false, "Purchase Cancelled"},
        {SandboxChoice::Error, false, "ERROR"},
        {SandboxChoice::Cancel, true, "Purchase Cancelled"},
        {SandboxChoice::Accept, true, nullptr},
    };
    const std::string notice = std::string(DialogRoot) + "/GenericDialog";
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.notice ? c.notice : "paid") + (c.rolling ? " while rolling" : ""));
        // The sandbox's bonus is ready again for each roll.
        const auto ready = [](Api::StoreResposne& reply) { reply.BonusData->Cooldown = 0; };
        // Only the first case enters the lobby and registers the template; the later ones reopen
        // the store in the same run.
        CoinStoreDialogOld& store = std::exchange(first, false) ? Open(ready) : OpenAgain(ready);
        if (c.rolling) journey->Tap(Machine("Roll"));
        journey->Tap(Line(0, "Buy"));
        Answer(c.answer);
        Step(30);
        // Without a roll the answer has closed the store by now; with one it must still be there.
        EXPECT_EQ(static_cast<bool>(journey->Find(StoreDialog)), c.rolling);
        if (c.rolling) {
            WaitUntil(
                "the roll's end", [&] { return !store.BonusInProgress; }, 12);
            EXPECT_TRUE(journey->Find(StoreDialog));
            // The store stays up after its roll, so it is dismissed by hand before the notice is
            // looked for.
            DialogManager::Instance().DismissCurretDialog();
        }
        if (c.notice) {
            WaitUntil("the notice", [&] { return journey->Shows(notice); });
            EXPECT_EQ(journey->Text(notice), c.notice);
        }
        // Dismissing one dialog can bring up a queued one, so this goes on until none is shown and
        // none waits, and the next case starts from the bare lobby.
        while (DialogManager::Instance().IsShowingDialog() || DialogManager::Instance().Queued() > 0) {
            DialogManager::Instance().DismissCurretDialog();
            Step(5);
        }
    }
}

}  // namespace
}  // namespace Quimbel::Testing
