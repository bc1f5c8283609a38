#include <gtest/gtest.h>

#include <optional>

#include "core/prefs/player_prefs_helper.h"
#include "sandbox/core/script.h"
#include "tests/store/store_fixture.h"

namespace Quimbel::Testing {
namespace {

using Sandbox::Fault;

// A purchase broken at one step: the program ends, the gateway misbehaves, the player closes the
// store under the sheet or taps twice. Whatever breaks, the next run's store finishes it: the coins
// arrive exactly once and nothing stays open.
struct Break {
    const char* Name;
    std::optional<Fault> Gateway;   // what the gateway does with the verification
    bool EndsAfterPaying = false;   // the store has written the purchase down, nobody heard of it
    bool EndsAfterSending = false;  // the verification is on its way
    bool ClosedUnderSheet = false;
    bool DoubleTap = false;
};

void PrintTo(const Break& broken, std::ostream* out) {
    *out << broken.Name;
}

class BrokenPurchaseJourney : public StoreTest, public ::testing::WithParamInterface<Break> {};

constexpr std::int64_t SackCoins = 60000000;  // the second line's package

TEST_P(BrokenPurchaseJourney, TheNextStoreFinishesThePurchaseOnce) {
    const Break& broken = GetParam();
    EnterLobby();
    const auto before = Coins();
    OpenStore();
    if (broken.Gateway) sandbox->ScriptGatewayFault("verifyPayment", *broken.Gateway);
    storeService->HoldDeliveries = broken.EndsAfterPaying;
    journey->Tap(Line(1, "Buy"));
    if (broken.DoubleTap) journey->Tap(Line(1, "Buy"));
    if (broken.ClosedUnderSheet) {
        DialogManager::Instance().DismissCurretDialog();
        Step(2);
    }
    Answer(SandboxChoice::Accept);
    if (!broken.EndsAfterPaying && !broken.EndsAfterSending) Step(120);

    EnterLobby();  // the next run, on the same device
    OpenStoreAndLetItFinish();
    EXPECT_TRUE(storeService->Open().empty());
    EXPECT_EQ(Coins(), before + SackCoins);
    WaitUntil("the balance", [&] { return Session().Balance() == before + SackCoins; });
    EXPECT_TRUE(PlayerPrefsHelper::Get(PlayerPrefsKey::PurchaseGeneratedKey, "").empty());

    // And again: nothing is handed over, nothing more is paid.
    EnterLobby();
    OpenStore();
    Step(120);
    EXPECT_TRUE(journey->Shows(StoreDialog));
    EXPECT_EQ(Coins(), before + SackCoins);
}

const Break Breaks[] = {
    {.Name = "EndsAfterPaying", .EndsAfterPaying = true},
    {.Name = "EndsAfterSending", .EndsAfterSending = true},
    {.Name = "EndsAfterTheReply", .Gateway = Fault{.What = Fault::Kind::Late, .Seconds = 600}},
    {.Name = "GatewaySilent", .Gateway = Fault{.What = Fault::Kind::Lost}},
    {.Name = "GatewayDropsItsReply", .Gateway = Fault{.What = Fault::Kind::Drop}},
    {.Name = "Gateway500", .Gateway = Fault{.What = Fault::Kind::ServerError}},
    {.Name = "GatewayRubbish", .Gateway = Fault{.What = Fault::Kind::Malformed}},
    {.Name = "ClosedUnderTheSheet", .ClosedUnderSheet = true},
    {.Name = "DoubleTap", .DoubleTap = true},
};
INSTANTIATE_TEST_SUITE_P(Store, BrokenPurchaseJourney, ::testing::ValuesIn(Breaks),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Quimbel::Testing
