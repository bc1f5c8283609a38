/*
 * Drives the gateway client through scripted HTTP: a test makes a call, hands back a chosen reply
 * and looks at what changed. The effects it reads are the session's token, the events sent out,
 * the analytics, the log lines and the requests recorded. Replies that cannot be parsed get as
 * much attention as good ones, since they must still reach their listeners and must not spill
 * credentials into a log. The last test lets a screen die between the question and the answer.
 */
#include "core/analytics/analytics_consts.h"
#include "platform/engine/objects/object.h"
#include "tests/server/api/gateway_fixture.h"

// What the gateway client does with replies: the rolling token, the analytics of a missing record,
// the store's log, the client log, and results that outlive the screen that asked.
namespace Quimbel {
namespace {

using ApiServiceReplies = Testing::GatewayTest;

TEST_F(ApiServiceReplies, EachReadReplyWithATokenRollsItAndTheNextRequestSendsIt) {
    struct Step {
        const char* Name;
        std::function<void(ApiService&)> Call;
        std::string Path;
        Answer Reply;
        std::string TokenAfter;
    };
    // The steps form one chain: each starts with the token the step before it left, so moving or
    // removing one changes what the next must expect. The machine list, for instance, carries no
    // token and expects the g2 of the promotions step. Where a reply holds two token keys, the
    // values differ to show which key is read. The cut-off reply has a readable t5 in its text,
    // and still the token stays t4: nothing is taken from a body that does not parse.
    const std::vector<Step> steps{
        {"login rolls from gate_token, not token",
         [](ApiService& a) { a.Login({}); },
         "login",
         {200, R"({"token":"not-this","gate_token":"g1"})"},
         "g1"},
        {"promotions replace it",
         [](ApiService& a) { a.GetPromotions({.CustomerId = "42"}); },
         "request/42//promotions",
         {200, R"({"gate_token":"g2"})"},
         "g2"},
        {"a machine list without one leaves it",
         [](ApiService& a) { a.GetMachinesList(); },
         "request",
         {200, R"({"machines":[]})"},
         "g2"},
        {"the store reads _token",
         [](ApiService& a) { a.GetStore("42"); },
         "request",
         {200, R"({"gate_token":"wrong-key","_token":"t3"})"},
         "t3"},
        {"an empty token leaves it",
         [](ApiService& a) { a.GetStore("42"); },
         "request",
         {200, R"({"_token":""})"},
         "t3"},
        {"a promo box reads gate_token",
         [](ApiService& a) { a.GetPromoBox(); },
         "request",
         {200, R"({"gate_token":"t4"})"},
         "t4"},
        {"an unreadable reply leaves it",
         [](ApiService& a) { a.GetStore("42"); },
         "request",
         {200, R"({"_token":"t5",)"},
         "t4"},
        {"a ban read under 403 still rolls it",
         [](ApiService& a) { a.GetStore("42"); },
         "request",
         {403, R"({"_token":"t6","message":"banned"})"},
         "t6"},
        {"the e-mail reply leaves it",
         [](ApiService& a) { a.SubscribeEmail("c", "e", "n"); },
         "request",
         {200, R"({"_token":"e1","success":true})"},
         "t6"},
        {"the merge reply leaves it",
         [](ApiService& a) { a.MergeAccounts("fb", "d", 1); },
         "assignProvider",
         {200, R"({"_token":"m1","gate_token":"m2","status":true})"},
         "t6"},
    };
    // The token the session holds before the first step.
    std::string sent = "tok-1";
    for (const Step& step : steps) {
        step.Call(*api);
        // The call has just recorded its request, so the last one is the step's own.
        const auto& request = http.Requests().back();
        // Promotions carry the token as gate_token and the others as _token. The login is expected
        // to send none, although the session still holds tok-1 at that point.
        EXPECT_EQ(
            request.Value(request.Path().ends_with("promotions") ? "gate_token" : "_token").value_or(""),
            request.Path() == "login" ? "" : sent)
            << step.Name;
        Reply(step.Path, step.Reply);
        EXPECT_EQ(session->SessionToken, step.TokenAfter) << step.Name;
        sent = step.TokenAfter;
    }
}

TEST_F(ApiServiceReplies, AnUnreadableReplyReportsItsTriggerThenStillGoesToItsEvent) {
    std::vector<std::string> order;
    EventsManager::Instance().Subscribe<AnalyticsVo>(
        NotificationNames::SendAnalytics, [&](const AnalyticsVo&) { order.push_back("analytics"); });
    // Collects the results, while the subscription after it only notes when one arrives relative
    // to the analytics.
    auto heard = Heard<Api::PromotionsResponse>(NotificationNames::PromotionsResponse);
    EventsManager::Instance().Subscribe(NotificationNames::PromotionsResponse,
                                        [&](const Payload&) { order.push_back("result"); });
    // The operating system becomes part of the path. Left out, as in the token test, it leaves an
    // empty segment: request/42//promotions.
    api->GetPromotions({.CustomerId = "42", .OperationSystem = "android"});
    Reply("request/42/android/promotions", {200, "<html>Bad gateway</html>"});

    ASSERT_EQ(heard->size(), 1u);
    EXPECT_FALSE(heard->at(0).IsSuccess);
    // The HTTP status was 200, but a body that cannot be read is reported as 600, so a listener
    // cannot take it for a success.
    EXPECT_EQ(heard->at(0).ResponseCode, 600);
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0].TriggerEventName, AnalyticsConsts::ErrorGetPromotions);
    EXPECT_EQ(order, (std::vector<std::string>{"analytics", "result"}));
}

TEST_F(ApiServiceReplies, TheStoreLogsEachPackageInOrderBeforeItsResultAndNoneWithoutARecord) {
    auto heard = Heard<Api::StoreResposne>(NotificationNames::StoreResponse);
    // Counted inside the event, so only lines written before the result went out are compared
    // below. A package logged later would be missing from the list.
    std::size_t linesWhenHeard = 0;
    EventsManager::Instance().Subscribe(NotificationNames::StoreResponse,
                                        [&](const Payload&) { linesWhenHeard = Testing::LogLines().size(); });
    api->GetStore("42");
    Reply("request", {200, R"({"packages":[
        {"name":"Small","priceNew":4.99,"packageSignature":"p1-secret"},
        {"name":"Medium","priceNew":9.90,"packageSignature":"p2"},
        {"name":"Large","priceNew":19.99}]})"});
    ASSERT_EQ(heard->size(), 1u);
    std::vector<std::string> packages;
    for (std::size_t i = 0; i < linesWhenHeard; ++i) {
        // The comparison starts at the marker, so whatever the logger puts in front of the message
        // does not matter.
        const std::string& line = Testing::LogLines()[i];
        if (const auto at = line.find("api store package  "); at != std::string::npos)
            packages.push_back(line.substr(at));
    }
    // A signature is shown as stars and a missing one as nothing, so the log still tells the two
    // apart. Prices keep two decimals: 9.90 is not shortened to 9.9.
    EXPECT_EQ(packages, (std::vector<std::string>{
                            "api store package  Name: Small,  Price: 4.99,  Signature: ***",
                            "api store package  Name: Medium,  Price: 9.90,  Signature: ***",
                            "api store package  Name: Large,  Price: 19.99,  Signature: ",
                        }));
    EXPECT_FALSE(Testing::Logged("p1-secret"));

    api->GetStore("42");
    Reply("request", {200, "rubbish"});
    ASSERT_EQ(heard->size(), 2u);
    EXPECT_EQ(heard->at(1).ResponseCode, 600);
    // One entry after two store calls: the readable reply reported nothing.
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0].TriggerEventName, AnalyticsConsts::ErrorGetStore);
    EXPECT_TRUE(std::none_of(
        Testing::LogLines().begin() + linesWhenHeard, Testing::LogLines().end(),
        [](const std::string& line) { return line.find("api store package") != std::string::npos; }));
}

TEST_F(ApiServiceReplies, TheClientLogPutsTheIdentityAfterTheCallersKeysAndMasksCredentials) {
    api->VipLevelName = [] { return std::optional<std::string>("BlackDiamond"); };
    // The caller passes a cid of its own, and the list holds a secret both as a plain value and
    // inside a text that is itself JSON.
    api->SendLogzIO({{"message", "m"},
                     {"cid", "x"},
                     {"gate_token", "g-secret"},
                     {"detail", R"({"customer_signature":"s-secret","item":"ok"})"}});
    const auto& sent = http.Last("clientLog");
    // The caller's keys come first, in the order given. Its cid keeps its place but takes the
    // session's value, 42 instead of x, and is not added a second time at the end.
    EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"message", "cid", "gate_token", "detail", "balance",
                                                     "level", "tier", "platform", "app_name", "type"}));
    EXPECT_EQ(sent.Value("cid"), "42");
    EXPECT_EQ(sent.Value("tier"), "blackdiamond");
    EXPECT_EQ(sent.Value("gate_token"), "***");
    // Masking reaches into the nested text and changes only the credential; the item beside it
    // stays readable.
    EXPECT_EQ(sent.Value("detail"), R"({"customer_signature":"***","item":"ok"})");

    // An unwired client, as the runner keeps for its reports, sends an empty identity and reads nothing.
    ApiService unwired;
    unwired.SendLogzIO({{"message", "report"}});
    const auto& report = http.Last("clientLog");
    EXPECT_EQ(report.Value("cid"), "");
    EXPECT_EQ(report.Value("balance"), "0");
    EXPECT_EQ(report.Value("level"), "0");
    EXPECT_EQ(report.Value("tier"), "");
    // Answers the report just sent with a token. The two frames give the reply time to be handled,
    // so the unchanged token below shows that it was ignored and not merely still waiting.
    http.Reply(http.Requests().size() - 1, {200, R"({"gate_token":"never"})"});
    Frames(2);
    EXPECT_EQ(session->SessionToken, "tok-1");
}

TEST_F(ApiServiceReplies, NoSecretOfAWholeLoginReachesALogLineOrTheClientLog) {
    // The guest credential, the values of the login reply, and a token found only in the two
    // unreadable replies.
    const std::vector<std::string> secrets{"guest-credential", "sig-secret",  "gate-secret",
                                           "support-secret",   "init-secret", "gate-2-secret"};
    // Cleared so that the token found after the login can only have come from its reply.
    session->SessionToken.reset();
    api->Login({.Id = "dev-1", .Token = "guest-credential", .LoginType = "guest"});
    // The login request itself has to carry the credential; the ban is on log lines and the client
    // log.
    EXPECT_NE(http.Last("login").Request.Url.find("guest-credential"), std::string::npos)
        << "the peer speaks it";
    Reply("login", {200, R"({"customer_id":"42","customer_signature":"sig-secret","gate_token":"gate-secret",
                             "support_token":"support-secret","gate_init_token":"init-secret"})"});
    EXPECT_EQ(session->SessionToken, "gate-secret");
    api->GetMachinesList();
    api->GetPromotions({.CustomerId = "42", .OperationSystem = "android", .Trigger = "login"});
    // Two shapes of unreadable text: JSON inside HTML, with and without a space after the colon,
    // and JSON cut off before its end. Masking that needs a body to parse would miss both.
    Reply("request",
          {500, R"(<html>{"gate_token":"gate-2-secret", "customer_signature": "sig-secret"</html>)"});
    Reply("request/42/android/promotions", {200, R"({"gate_token":"gate-2-secret",)"});
    api->SendLogzIO({{"message", "login done"}});

    // Checked first, because the loop below would pass without testing anything if no client log
    // had been sent.
    ASSERT_EQ(http.To("clientLog").size(), 3u) << "two unreadable replies and one business event";
    for (const auto* log : http.To("clientLog")) {
        for (const auto& secret : secrets)
            EXPECT_EQ(log->Request.Url.find(secret), std::string::npos) << secret;
    }
    for (const auto& line : Testing::LogLines()) {
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// A screen that asks and goes before the answer.
class AskingScreen final : public Component {
public:
    // Shared, so that the test can keep the flag and read it after the component is gone.
    std::shared_ptr<bool> Touched = std::make_shared<bool>(false);
    void Ask(ApiService& api) {
        // The callback writes through this, which dangles once the screen is unloaded. Weak ties
        // the callback to the component, so a late reply does not run it.
        api.GetFireWheelData("42", Weak(*this, [this](const auto&) { *Touched = true; }));
    }
};

TEST_F(ApiServiceReplies, ARequestOutlivesItsScreenAndItsCallbackThenTouchesNothing) {
    Object& screen = Scene("Wheel");
    auto& asking = screen.Add<AskingScreen>();
    // Copied now, since asking is a reference into the screen and cannot be used after the unload.
    const std::shared_ptr<bool> touched = asking.Touched;
    asking.Ask(*api);
    auto stores = Heard<Api::StoreResposne>(NotificationNames::StoreResponse);
    api->GetStore("42");
    engine->GetScenes().Unload(screen);
    // The frames let the unload finish. The check after them makes sure that the replies really
    // come after the screen has gone.
    Frames(2);
    ASSERT_EQ(engine->GetScenes().Find("Wheel"), nullptr);

    // Replies are addressed by the order of asking: 0 is the wheel request, 1 the store.
    http.Reply(0, {200, R"({"_token":"after-the-screen"})"});
    http.Reply(1, {200, R"({"_token":"store-token"})"});
    Frames(2);
    EXPECT_EQ(session->SessionToken, "store-token") << "both replies were handled";
    // The store has no screen behind it, so its result shows that replies were being delivered
    // while the flag stayed untouched.
    EXPECT_EQ(stores->size(), 1u);
    EXPECT_FALSE(*touched);
}

}  // namespace
}  // namespace Quimbel
