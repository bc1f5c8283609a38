/*
 * Runs the gateway client's calls against a scripted HTTP client and compares the request, its log
 * line and the effect of an empty 200 reply with a table of expected values. Operations() builds
 * the table and the first test walks it on a single fixture, so session, preferences and request
 * list carry over from row to row. Each row answers its own request before the next row starts,
 * which is why the newest request and the newest logged parameters belong to the row at hand. The
 * second test sends requests without answering them and looks only at how the customer id is
 * escaped.
 */
#include "core/analytics/analytics_consts.h"
#include "core/prefs/player_prefs_helper.h"
#include "tests/server/api/gateway_fixture.h"

// Every operation of the gateway client: what goes on the wire, what its log line shows of it, and
// where a reply without a record goes.
namespace Quimbel {
namespace {

using ApiServiceRequests = Testing::GatewayTest;

// 's' text, 'n' number, 'b' flag, '0' absent as the log line writes them; '*' a credential, masked.
struct Field {
    // The order of the fields in a row matters: the keys are compared with those of the request as
    // a whole list, so a moved, missing or extra field fails the row.
    std::string Key;
    // Always the text that goes out, whatever the type: the number 7 is "7" and a set flag is
    // "True". An absent value is still sent, as an empty text, while the log shows null for it.
    std::string Value;
    char Type = 's';
};

// One row of the table. The lambda makes the call, and the other members say what must be seen
// afterwards.
struct Operation {
    const char* Name;
    // Only operations that take a result callback use `delivered`. The others leave the parameter
    // unnamed, and their results are counted through Event, if they have one.
    std::function<void(ApiService&, std::function<void()> delivered)> Call;
    std::string Method;
    std::string Path;
    std::vector<Field> Fields;
    // A trigger need not be unique to a row: GetWhatsHot and GetPromoBox expect the same one, so a
    // failure is told apart by the row's name and not by its trigger.
    std::string_view Trigger;  // empty: no analytics for a reply without a record
    // Compared even when empty, so a row without a value also proves that none is sent. It is not
    // looked at when Trigger is empty.
    std::string TriggerValue;
    std::string_view Event;  // empty: a callback, or nothing
};

// Turns the plain counter into the typed callback an operation wants. T can't be deduced from the
// argument and has to be named at the call. The counter is captured by value, so the callback
// stays usable after Call has returned, when the reply arrives.
template <class T>
std::function<void(const Api::BasePayload<T>&)> Note(std::function<void()> delivered) {
    return [delivered](const Api::BasePayload<T>&) { delivered(); };
}

// The gate token is deliberately not the session's: the rows expect "tok-1" in gate_token, so they
// fail if the client passes on the "stale" of the request instead of the session's token.
Api::PromotionsRequest Promotions(std::string trigger) {
    return {.CustomerId = "42",
            .GateToken = "stale",
            .OperationSystem = "android",
            .Trigger = std::move(trigger)};
}

// The session token set by the fixture. It must go out in clear and appear in the log only as the
// mask.
const Field Token{"_token", "tok-1", '*'};
const Field Cid{"cid", "42"};
const Field AppName{"app_name", "LumoraUnity"};
// Also expected by GetBingoBonus and CollectDailyWheelReward, which are called with
// GamePlatform::iOS. Only VerifyPaymentApple lists its own "os" field, with "ios".
const Field Android{"os", "android"};
// Matches what the fixture's device provider reports. Apart from Login, the rows that use it pass
// no version in the call.
const Field Version{"version", "1.0.0"};

std::vector<Operation> Operations() {
    using A = AnalyticsConsts;
    using N = NotificationNames;
    return {
        {"Login",
         [](ApiService& api, auto) {
             // No customer name is given, which makes the one '0' field of the table, and no
             // device id either: "device-7" has to come from the device provider.
             api.Login({.PackageName = "com.nuvex.pembarro",
                        .AppVersion = "1.0.0",
                        .Id = "dev-1",
                        .Token = "guest-credential",
                        .LoginType = "guest",
                        .UrlParams = "{}",
                        .AppName = "LumoraUnity",
                        .OperationSystem = "android"});
         },
         "GET",
         "login",
         {{"id", "dev-1"},
          {"login_type", "guest"},
          {"package_name", "com.nuvex.pembarro"},
          Version,
          AppName,
          {"customer_name", "", '0'},
          {"operation_system", "android"},
          {"token", "guest-credential", '*'},
          {"url_params", "{}"},
          {"device_id", "device-7"}},
         A::ErrorApiNewLogin,
         "",
         N::LoginResponse},
        {"SendLogzIO",
         [](ApiService& api, auto) {
             // Two parameters go in and eight come out. The "x" given as cid must lose to the
             // session's "42". Balance 12345 and level 7 are the fixture's session values, and the
             // tier is the "Gold" of the VipLevelName hook in lower case.
             api.SendLogzIO({{"cid", "x"}, {"message", "m"}});
         },
         "GET",
         "clientLog",
         {Cid,
          {"message", "m"},
          {"balance", "12345", 'n'},
          {"level", "7", 'n'},
          {"tier", "gold"},
          {"platform", "android"},
          {"app_name", "lumoraunity"},
          {"type", "bi_event"}},
         A::LogzIOEventError,
         "",
         {}},
        {"GetMachinesList",
         [](ApiService& api, auto) { api.GetMachinesList(); },
         "POST",
         "request",
         {{"request", "getMachineList"}, Cid, Token, Android, Version},
         A::ErrorGetMachinesList,
         "",
         N::MachinesListResponse},
        {"GetPromotions",
         [](ApiService& api, auto) { api.GetPromotions(Promotions("login")); },
         "GET",
         "request/42/android/promotions",
         {{"customer_id", "42"},
          {"gate_token", "tok-1", '*'},
          Version,
          {"newDaily", "True", 'b'},
          {"RocArocCapable", "True", 'b'},
          {"trigger", "login"}},
         A::ErrorGetPromotions,
         "",
         N::PromotionsResponse},
        {"GetWhatsHot",
         [](ApiService& api, auto) { api.GetWhatsHot(Promotions("whatHot")); },
         "GET",
         "request/42/android/promotions",
         {{"gate_token", "tok-1", '*'}, Version, {"trigger", "whatHot"}},
         A::ErrorGetWhatsHot,
         "",
         N::WhatsHotResponse},
        {"GetGemClub",
         [](ApiService& api, auto) { api.GetGemClub(Promotions("gemClub")); },
         "GET",
         "request/42/android/promotions",
         {{"gate_token", "tok-1", '*'}, Version, {"trigger", "gemClub"}},
         A::ErrorGetGemClub,
         "",
         N::GemClubDataResponse},
        {"GetPromoBox",
         [](ApiService& api, auto) { api.GetPromoBox(); },
         "POST",
         "request",
         {{"request", "promoBox"}, Cid, {"app", "LumoraUnity"}, Android, Token},
         A::ErrorGetWhatsHot,
         "",
         N::LobbyPromotionsResponse},
        {"VerifyPaymentAndroid",
         [](ApiService& api, auto delivered) {
             // The purchase is JSON handed over as text and must arrive unchanged as one field.
             // The signature is masked twice: in the log line and in the value of the analytics
             // event.
             api.VerifyPaymentAndroid("42", GamePlatform::Android, R"({"orderId":"o1"})", "sig-1",
                                      Note<Api::VerificationPaymentResposne>(delivered));
         },
         "POST",
         "request",
         {{"request", "verifyPayment"},
          AppName,
          Cid,
          {"packageName", "com.nuvex.pembarro"},
          {"proofOfPurchase", R"({"orderId":"o1"})"},
          {"packageSignature", "sig-1", '*'},
          Android,
          {"game_type", "VideoSlots"},
          Token},
         A::ErrorVerifyPaymentAndroid,
         "packageSignature: ***",
         {}},
        {"VerifyPaymentApple",
         [](ApiService& api, auto delivered) {
             // The receipt and the signature are masked in the log, while the bundle id stays
             // readable there and is also the value of the analytics event.
             api.VerifyPaymentApple("42", GamePlatform::iOS, "rcpt", "com.nuvex.bundle", "sig-2",
                                    Note<Api::VerificationPaymentResposne>(delivered));
         },
         "POST",
         "request",
         {{"request", "verifyPayment"},
          Cid,
          {"os", "ios"},
          {"receipt", "rcpt", '*'},
          {"bundle_id", "com.nuvex.bundle"},
          {"game_type", "VideoSlots"},
          {"packageSignature", "sig-2", '*'},
          AppName,
          Token},
         A::ErrorVerifyPaymentIphone,
         "bundle_id: com.nuvex.bundle",
         {}},
        {"GetStore",
         [](ApiService& api, auto) { api.GetStore("42"); },
         "POST",
         "request",
         {Cid, Token, {"app", "LumoraUnity"}, Android, Version, {"request", "getStore"}},
         A::ErrorGetStore,
         "",
         N::StoreResponse},
        {"GetBingoBonus",
         [](ApiService& api, auto delivered) {
             api.GetBingoBonus("42", GamePlatform::iOS, Note<Api::BonusBingoResponse>(delivered));
         },
         "POST",
         "request",
         {Cid, AppName, Android, Token, {"request", "collectBingoBonus"}},
         A::ErrorApiGetBingoBonus,
         "",
         {}},
        {"CollectDailyWheelReward",
         [](ApiService& api, auto delivered) {
             // The Facebook id and token are not arguments; they come from the preferences the
             // test sets before its loop. "cust-sig" is in no expected field, so sending it under
             // an additional key would fail the key comparison.
             api.CollectDailyWheelReward("42", "cust-sig", GamePlatform::iOS,
                                         Note<Api::DailyWheelRewardResponse>(delivered));
         },
         "POST",
         "request",
         {{"request", "getDailyWheelReward"},
          Cid,
          {"newDaily", "True", 'b'},
          Token,
          {"appName", "LumoraUnity"},
          Android,
          {"fbID", "fb-9"},
          {"fbAccessToken", "fb-credential", '*'}},
         A::ErrorApiCollectDailyWheelReward,
         "",
         {}},
        {"CollectSpecialOfferBonus",
         [](ApiService& api, auto delivered) {
             // The number 7 is sent as text but must be logged as a JSON number, hence the 'n'.
             api.CollectSpecialOfferBonus("42", "cust-sig", 7,
                                          Note<Api::SpecialOfferBonusResponse>(delivered));
         },
         "POST",
         "request",
         {{"request", "collectBonusLink"}, Cid, {"featureID", "7", 'n'}, Token},
         A::ErrorApiCollectSpecialOfferBonus,
         "",
         {}},
        {"CollectCampaignBonus",
         [](ApiService& api, auto delivered) {
             // Of the two signatures only the second, "pkg-3", is expected on the wire, so
             // swapping the arguments would show.
             api.CollectCampaignBonus("42", "cust-sig", "pkg-3",
                                      Note<Api::CollectCampaignBonusResponse>(delivered));
         },
         "POST",
         "request",
         {{"request", "collectCampaignBonus"}, Cid, {"packageSignature", "pkg-3", '*'}, Token},
         A::ErrorApiCollectSpecialOfferBonus,
         "",
         {}},
        {"CollectPersonalOffer",
         [](ApiService& api, auto delivered) {
             api.CollectPersonalOffer("42", "offer-5", Note<Api::CollectPersonalOfferResponse>(delivered));
         },
         "POST",
         "request",
         {{"request", "collectPersonalOfferBonus"}, Cid, {"offerID", "offer-5"}, Token},
         A::ErrorApiCollectSpecialOfferBonus,
         "",
         {}},
        {"CollectGemClubBonusGame",
         [](ApiService& api, auto delivered) {
             api.CollectGemClubBonusGame("42", Note<Api::GemClubCollectBonusGameVo>(delivered));
         },
         "POST",
         "request",
         {{"request", "collectDiamondsBonus"}, Cid, AppName, Android, Token},
         A::ErrorApiCollectGemClubBonusGame,
         "",
         {}},
        {"GetFireWheelData",
         [](ApiService& api, auto delivered) {
             api.GetFireWheelData("42", Note<Api::FireWheelResponse>(delivered));
         },
         "POST",
         "request",
         {Cid, Android, {"request", "getGoldenWheel"}, Token},
         A::ErrorApiCollectSpecialOfferBonus,
         "",
         {}},
        {"GetFireWheelResult",
         [](ApiService& api, auto delivered) {
             // The only one of the three wheel calls that is expected to send no "os".
             api.GetFireWheelResult("42", Note<Api::FireWheelResultResponse>(delivered));
         },
         "POST",
         "request",
         {Cid, {"request", "getGoldenWheelAvailableSpin"}, Token},
         A::ErrorApiGetFireWheelResult,
         "",
         {}},
        {"CollectFireWheelReward",
         [](ApiService& api, auto delivered) {
             api.CollectFireWheelReward("42", Note<Api::FireWheelRewardResponse>(delivered));
         },
         "POST",
         "request",
         {{"request", "collectGoldenWheelSpin"}, Cid, AppName, Android, Token},
         A::ErrorApiCollectFireWheelReward,
         "",
         {}},
        {"CollectSmartLink",
         [](ApiService& api, auto) { api.CollectSmartLink("42", "CODE-1"); },
         "POST",
         "request",
         {{"request", "collectSmartBonusLink"}, Cid, {"bonusCode", "CODE-1"}, AppName, Android, Token},
         A::ErrorApiCollectSmartBonusLink,
         "",
         {}},
        {"SubscribeEmail",
         [](ApiService& api, auto) { api.SubscribeEmail("camp-1", "a+b@c.d", "Ann Lee"); },
         "POST",
         "request",
         {{"request", "subscribeEmailCampaign"},
          Cid,
          {"campaignId", "camp-1"},
          {"email", "a+b@c.d"},
          {"name", "Ann Lee"},
          Token},
         {},
         "",
         {}},
        {"MergeAccounts",
         [](ApiService& api, auto) { api.MergeAccounts("fb-9", "device-7", 1); },
         "POST",
         "assignProvider",
         {{"device_id", "device-7"}, {"provider", "1", 'n'}, {"provider_id", "fb-9"}, Token},
         {},
         "",
         {}},
    };
}

// Maps a logged JSON value to the letters of Field::Type. The mask has to be tested first because
// it is itself a string and would otherwise count as 's'.
char LoggedType(const nlohmann::ordered_json& value) {
    if (value == "***") return '*';
    if (value.is_null()) return '0';
    if (value.is_string()) return 's';
    if (value.is_boolean()) return 'b';
    // An array or object gives '?', which no row uses, so it always fails the comparison.
    return value.is_number() ? 'n' : '?';
}

TEST_F(ApiServiceRequests, EachOperationSendsItsFieldsAndHandsOnAReplyWithoutARecord) {
    // Needed by CollectDailyWheelReward, the one row with Facebook fields; the other rows would
    // fail their key comparison if these were sent.
    PlayerPrefsHelper::Set(PlayerPrefsKey::FacebookID, "fb-9");
    PlayerPrefsHelper::Set(PlayerPrefsKey::FacebookToken, "fb-credential");
    api->VipLevelName = [] { return std::optional<std::string>("Gold"); };
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.Name);
        int delivered = 0;
        std::optional<Guid> listening;
        // Subscribed before the call so that no result can be missed. Event and callback raise the
        // same counter, which lets one check at the end serve both ways of delivery.
        if (!operation.Event.empty()) {
            listening =
                EventsManager::Instance().Subscribe(operation.Event, [&](const Payload&) { ++delivered; });
        }
        const std::size_t before = http.Requests().size();
        operation.Call(*api, [&] { ++delivered; });
        // The request has to be out when the call returns, as no frame has run yet. Going on
        // without it would compare the previous row's request.
        ASSERT_EQ(http.Requests().size(), before + 1);
        const auto& sent = http.Requests().back();
        EXPECT_EQ(sent.Request.Method, operation.Method);
        EXPECT_EQ(sent.Path(), operation.Path);

        std::vector<std::string> keys;
        for (const Field& field : operation.Fields) keys.push_back(field.Key);
        EXPECT_EQ(sent.Keys(), keys);
        const auto logged = LastLoggedParameters();
        for (const Field& field : operation.Fields) {
            EXPECT_EQ(sent.Value(field.Key), field.Value) << field.Key;
            // Must stop here if the key is missing: `logged` is const, and reading an absent key
            // of a const JSON object with [] is undefined. Keys that are logged beyond the row's
            // own are not noticed.
            ASSERT_TRUE(logged.contains(field.Key)) << field.Key;
            EXPECT_EQ(LoggedType(logged[field.Key]), field.Type)
                << field.Key << ": " << logged[field.Key].dump();
        }

        // A reply without a record: the trigger goes out, and the result still goes where it goes.
        analytics.clear();
        // The last index is the request of this row. The body is empty, so there is nothing to
        // make a record from although the status is 200.
        http.Reply(http.Requests().size() - 1, {200, ""});
        Frames(2);
        if (operation.Trigger.empty()) {
            EXPECT_TRUE(analytics.empty());
        } else {
            ASSERT_EQ(analytics.size(), 1u);
            EXPECT_EQ(analytics[0].EventName, AnalyticsConsts::TrackAppsflyerEvent);
            EXPECT_EQ(analytics[0].TriggerEventName, operation.Trigger);
            EXPECT_EQ(analytics[0].Value, operation.TriggerValue);
        }
        // Worked out from the row: a POST without an event calls back, except for the three named
        // operations, which take no callback. SendLogzIO drops out because it is a GET. So
        // VerifyPaymentAndroid gives 1 through its callback, GetStore 1 through its event and
        // MergeAccounts 0.
        const bool callsBack =
            operation.Method == "POST" && operation.Event.empty() &&
            !std::set<std::string>{"CollectSmartLink", "SubscribeEmail", "MergeAccounts"}.contains(
                operation.Name);
        // The conditional binds last, so either way of delivery makes the expected count 1. A
        // result delivered twice fails too.
        EXPECT_EQ(delivered, !operation.Event.empty() || callsBack ? 1 : 0);
        // The handler refers to this iteration's `delivered` and must be gone before that variable
        // is.
        if (listening) EventsManager::Instance().Unsubscribe(operation.Event, *listening);
    }
}

// Slashes, a question mark and a space in the id must not change the shape of the path: "/"
// becomes %2F, "?" %3F and the space %20, while the dots stay as they are.
TEST_F(ApiServiceRequests, ACustomerIdIsOnePathSegmentWhateverItHolds) {
    Api::PromotionsRequest request = Promotions("login");
    request.CustomerId = "4/../2?x y";
    // The list of member pointers compiles only while the three methods share one signature.
    for (const auto& call : {&ApiService::GetPromotions, &ApiService::GetWhatsHot, &ApiService::GetGemClub}) {
        (api->*call)(request);
        EXPECT_EQ(http.Requests().back().Path(), "request/4%2F..%2F2%3Fx%20y/android/promotions");
    }
    // The first request is that of GetPromotions, the only one of the three that also sends the id
    // as a field. There it must read back as it was given, not with the escapes of the path.
    EXPECT_EQ(http.Requests().front().Value("customer_id"), "4/../2?x y");
}

}  // namespace
}  // namespace Quimbel
