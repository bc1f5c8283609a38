/*
 * Sends the sandbox gateway the web requests of a client and checks statuses, bodies and effects
 * on the account. GuestLogin gives the customer id and first token that most later requests must
 * carry, and social logins need a token issued by Box first. The purchase test also connects to
 * the game server, because a payment made at the gateway has to show up there. Scripted faults and
 * maintenance are set on Box just before the request that should meet them.
 */
#include "tests/sandbox/sandbox_fixture.h"

namespace Quimbel::Testing {
namespace {

using GatewayTest = SandboxTest;

TEST_F(GatewayTest, GuestLoginKeysTheAccountByDeviceAndChecksItsToken) {
    const auto first = GuestLogin("device-a");
    EXPECT_TRUE(first.IsNew);
    EXPECT_FALSE(first.Signature.empty());
    EXPECT_FALSE(first.Token.empty());
    const auto again = GuestLogin("device-a");
    EXPECT_EQ(again.CustomerId, first.CustomerId);
    EXPECT_FALSE(again.IsNew);
    // The signature is new at each login although the account stays the same.
    EXPECT_NE(again.Signature, first.Signature);
    EXPECT_NE(GuestLogin("device-b").CustomerId, first.CustomerId);
}

TEST_F(GatewayTest, RefusesLoginsItCannotConfirm) {
    const auto social = Box().IssueSocialToken("facebook", "fb-1", "Dana");
    // The statuses separate two kinds of refusal: 401 when the proof of identity is absent or does
    // not fit, 400 when the request itself is incomplete or names an unknown login type. The case
    // without an id carries the token made for an empty id, so that the absent id is what gets it
    // refused.
    struct Case {
        const char* What;
        std::vector<std::pair<std::string, std::string>> Query;
        long Status;
    } cases[] = {
        {"guest token of another device",
         {{"id", "device-a"}, {"login_type", "guest"}, {"token", GuestToken("device-b")}},
         401},
        {"no guest token", {{"id", "device-a"}, {"login_type", "guest"}}, 401},
        {"no id", {{"login_type", "guest"}, {"token", GuestToken("")}}, 400},
        {"unknown login type", {{"id", "x"}, {"login_type", "email"}, {"token", "t"}}, 400},
        {"social token never issued",
         {{"id", "fb-1"}, {"login_type", "facebook"}, {"token", "made-up"}},
         401},
        {"social token of another id", {{"id", "fb-2"}, {"login_type", "facebook"}, {"token", social}}, 401},
        {"social token issued here", {{"id", "fb-1"}, {"login_type", "facebook"}, {"token", social}}, 200},
    };
    for (const auto& c : cases) EXPECT_EQ(Get("login", c.Query).Status, c.Status) << c.What;
    // The table's last case already used this token, so a social token works for more than one
    // login.
    const auto body = Body(Get("login", {{"id", "fb-1"}, {"login_type", "facebook"}, {"token", social}}));
    EXPECT_EQ(body["customer_name"], "Dana");
}

TEST_F(GatewayTest, EveryAcceptedRequestRollsTheTokenAndOlderOnesStayValid) {
    const auto login = GuestLogin();
    auto machines =
        Post("request", {{"request", "getMachineList"}, {"cid", login.CustomerId}, {"_token", login.Token}});
    ASSERT_EQ(machines.Status, 200);
    const auto body = Body(machines);
    // The token rolls with the reply: this one differs from the login's, and both are accepted
    // below.
    const std::string rolled = body["gate_token"];
    EXPECT_NE(rolled, login.Token);
    ASSERT_EQ(body["machines"].size(), 8u);
    for (const auto& machine : body["machines"]) {
        EXPECT_EQ(machine["isActive"], 1);
        EXPECT_EQ(machine["view_for_users_group"], 1);
    }
    // A request sent with the token before the last reply's still goes through.
    const auto promotions =
        Get("request/" + login.CustomerId + "/android/promotions",
            {{"customer_id", login.CustomerId}, {"gate_token", login.Token}, {"trigger", "login"}});
    ASSERT_EQ(promotions.Status, 200) << promotions.Body;
    EXPECT_TRUE(Body(promotions).contains("dailyWheel"));
    EXPECT_TRUE(Body(promotions)["provider_popup"]);
    const auto store =
        Post("request", {{"request", "getStore"}, {"cid", login.CustomerId}, {"_token", rolled}});
    EXPECT_EQ(store.Status, 200);
    EXPECT_FALSE(Body(store)["_token"].get<std::string>().empty());

    const auto forged =
        Post("request", {{"request", "getStore"}, {"cid", login.CustomerId}, {"_token", "forged"}});
    EXPECT_EQ(forged.Status, 401);
    // This token is genuine but belongs to another customer, which shows that a token counts just
    // for its own account.
    const auto other = GuestLogin("device-b");
    const auto borrowed =
        Post("request", {{"request", "getStore"}, {"cid", login.CustomerId}, {"_token", other.Token}});
    EXPECT_EQ(borrowed.Status, 401);
}

TEST_F(GatewayTest, PurchasesPayOncePerTransactionAndTellTheGameServer) {
    const auto login = GuestLogin();
    auto client = Connect();
    client->Send(LoginMessage(login));
    Pump();
    const auto before = *Box().Balance(login.CustomerId);
    // Each purchase sends the token from the login, which stays valid although every accepted
    // request rolls a new one.
    auto buy = [&](const std::string& receipt) {
        return Post("request", {{"request", "verifyPayment"},
                                {"cid", login.CustomerId},
                                {"proofOfPurchase", receipt},
                                {"packageSignature", "sandbox-sack"},
                                {"_token", login.Token}});
    };
    // The transaction id identifies a purchase. The repeat below has another payload but the same
    // "T-1", and it is still recognised as already paid.
    auto receipt = [](const std::string& transaction, const std::string& payload) {
        return json{{"Store", "GooglePlay"}, {"TransactionID", transaction}, {"Payload", payload}}.dump();
    };
    const auto bought = buy(receipt("T-1", "first"));
    ASSERT_EQ(bought.Status, 200) << bought.Body;
    EXPECT_EQ(Body(bought)["coins_amount"], 60000000);
    EXPECT_TRUE(Body(bought)["is_first_payment"]);
    EXPECT_EQ(*Box().Balance(login.CustomerId), before + 60000000);
    // Delivers the balance update that the payment sent to the player's open game connection.
    Pump();
    const auto* update = client->Last("smu");
    ASSERT_TRUE(update);
    EXPECT_EQ((*update)["params"]["avlMoney"], before + 60000000);
    // The store hands the same transaction over again: accepted, so that it is confirmed, and not paid.
    const auto repeat = buy(receipt("T-1", "first, handed over again"));
    ASSERT_EQ(repeat.Status, 200) << repeat.Body;
    EXPECT_EQ(Body(repeat)["coins_amount"], 0);
    EXPECT_EQ(*Box().Balance(login.CustomerId), before + 60000000);
    EXPECT_EQ(buy(receipt("T-2", "second")).Status, 200);
    // A new transaction for the same package pays again: 2 * 60,000,000 = 120,000,000 over the
    // start.
    EXPECT_EQ(*Box().Balance(login.CustomerId), before + 120000000);
    // An empty receipt is refused as a bad request.
    EXPECT_EQ(buy("").Status, 400);
}

TEST_F(GatewayTest, MergesAGuestOnlyIntoASocialAccountSignedInHere) {
    const auto guest = GuestLogin("device-a");
    // The token is the device-a guest's in each call, so the outcome depends on the device and the
    // social id.
    auto merge = [&](const std::string& device, const std::string& social) {
        return Body(Post("assignProvider", {{"device_id", device},
                                            {"provider", "1"},
                                            {"provider_id", social},
                                            {"_token", guest.Token}}))["status"];
    };
    EXPECT_FALSE(merge("device-a", "fb-9"));  // never signed in
    // Issuing the token is enough to make the social account known here; no gateway login is
    // needed before the merge.
    const auto social = Box().IssueSocialToken("facebook", "fb-9", "Sam");
    EXPECT_FALSE(merge("device-b", "fb-9"));  // another device's guest
    EXPECT_TRUE(merge("device-a", "fb-9"));
    const auto body = Body(Get("login", {{"id", "fb-9"}, {"login_type", "facebook"}, {"token", social}}));
    // The social login now opens the guest's account, so the guest's customer id is the one that
    // survives.
    EXPECT_EQ(body["customer_id"], guest.CustomerId);
}

TEST_F(GatewayTest, ScriptedFaultsHitTheNextReplyOnly) {
    const auto login = GuestLogin();
    const std::vector<std::pair<std::string, std::string>> store = {
        {"request", "getStore"}, {"cid", login.CustomerId}, {"_token", login.Token}};
    // Faults are filed under the request's name and used up by one reply. The spoiled reply still
    // has status 200, so a caller notices it only when parsing the body.
    Box().ScriptGatewayFault("getStore", {.What = Sandbox::Fault::Kind::Malformed});
    const auto malformed = Post("request", store);
    EXPECT_EQ(malformed.Status, 200);
    EXPECT_FALSE(json::accept(malformed.Body));
    Box().ScriptGatewayFault("getStore", {.What = Sandbox::Fault::Kind::Drop});
    // A dropped reply shows as status 0, meaning that no HTTP answer came at all.
    EXPECT_EQ(Post("request", store).Status, 0);
    Box().ScriptGatewayFault("login", {.What = Sandbox::Fault::Kind::Late, .Seconds = 3});
    EXPECT_EQ(
        Get("login", {{"id", "device-1"}, {"login_type", "guest"}, {"token", GuestToken("device-1")}}).Status,
        200);
    // The same request that failed twice now succeeds, since both of its faults are spent.
    EXPECT_EQ(Post("request", store).Status, 200);

    // The number is the expected time until return in seconds, and the refused login passes it on
    // unchanged.
    Box().SetMaintenance(std::pair<std::string, int>{"Back soon", 3600});
    const auto down =
        Get("login", {{"id", "device-1"}, {"login_type", "guest"}, {"token", GuestToken("device-1")}});
    EXPECT_EQ(down.Status, 500);
    EXPECT_EQ(Body(down)["_timeTillEstimatedReturn"], 3600);
}

}  // namespace
}  // namespace Quimbel::Testing
