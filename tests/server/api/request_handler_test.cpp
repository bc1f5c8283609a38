/*
 * Checks the request runner against a scripted gateway: how each kind of reply becomes a payload,
 * what goes to the client log, how parameters are encoded, when callbacks run and how secrets are
 * masked. Tests hand a request to the RequestHandler singleton and answer it through the fixture,
 * by endpoint name or by its index in sending order. The fixture's list of requests is both what
 * the tests answer and what they inspect, so the number and order of requests in a test matter.
 */
#include "server/api/request_handler.h"

#include "core/config/app_config.h"
#include "tests/server/api/gateway_fixture.h"

namespace Quimbel {
namespace {

using Networking::BlankServerRequest;
using Networking::JsonExtensions;
using Networking::ParameterMap;
using Networking::RequestHandler;
using Networking::RequestMethod;
using RequestHandlerTest = Testing::GatewayTest;

BlankServerRequest Request(std::string endpoint, RequestMethod method, ParameterMap parameters = {}) {
    BlankServerRequest request(std::string(AppConfig::ApiBaseUrl), std::move(endpoint), method);
    request.SetParameters(std::move(parameters));
    return request;
}

// IsSuccess means that the body was readable or absent, not that the server agreed: no answer at
// all and an empty 404 both count as success. Text that is not JSON turns the code into 600
// whatever the status was, while an error status keeps its status line as the message. Accepted
// needs a record as well as a status below 400, so the 500 with JSON has its record and is still
// refused.
TEST_F(RequestHandlerTest, EveryReplyGivesItsEnvelopeAndOnlyARecordBelow400IsAccepted) {
    struct Case {
        const char* Name;
        Answer Reply;
        bool IsSuccess;
        std::int64_t Code;
        std::optional<std::string> Message;  // "*": the reader's own text
        bool HasRecord;
        bool Accepted;
    };
    const std::vector<Case> cases{
        {"no answer", {0, "", "Could not resolve host"}, true, 0, "Could not resolve host", false, false},
        {"500 with JSON", {500, R"({"_downForMaintenance":true})"}, true, 500, "HTTP/1.1 500", true, false},
        {"500 with rubbish", {500, "<html>down</html>"}, false, 600, "HTTP/1.1 500", false, false},
        {"404 without a body", {404, ""}, true, 404, "HTTP/1.1 404", false, false},
        {"200 with rubbish", {200, "<html>oops</html>"}, false, 600, "*", false, false},
        {"200 without a body", {200, ""}, true, 200, std::nullopt, false, false},
        {"200 with null", {200, "null"}, true, 200, std::nullopt, false, false},
        {"200 with a record", {200, R"({"customer_id":"42"})"}, true, 200, std::nullopt, true, true},
        {"200 with an empty object", {200, "{}"}, true, 200, std::nullopt, true, true},
    };
    for (const Case& each : cases) {
        std::optional<Api::BasePayload<Api::LoginResponse>> result;
        RequestHandler::Instance().Request<Api::LoginResponse>(
            Request("login", RequestMethod::GET), [&](const auto& payload) { result = payload; });
        // Counted before the reply because the cases share one fixture, and earlier unreadable
        // replies have already left their reports in the list.
        const std::size_t reports = http.To("clientLog").size();
        Reply("login", each.Reply);
        ASSERT_TRUE(result) << each.Name;
        EXPECT_EQ(result->IsSuccess, each.IsSuccess) << each.Name;
        EXPECT_EQ(result->ResponseCode, each.Code) << each.Name;
        // A 200 brings no error line to show, so the message is the JSON reader's wording;
        // checking only that there is some keeps the test independent of that wording.
        if (each.Message == "*") {
            EXPECT_TRUE(result->Message && !result->Message->empty()) << each.Name;
        } else {
            EXPECT_EQ(result->Message, each.Message) << each.Name;
        }
        EXPECT_EQ(result->Content.has_value(), each.HasRecord) << each.Name;
        EXPECT_EQ(result->Accepted(), each.Accepted) << each.Name;
        EXPECT_EQ(http.To("clientLog").size() - reports, each.Code == 600 ? 1u : 0u) << each.Name;
    }
}

TEST_F(RequestHandlerTest, AnUnreadableReplyIsReportedOnceWithItsSecretsMasked) {
    RequestHandler::Instance().Request<Api::LoginResponse>(Request("login", RequestMethod::GET));
    // The JSON breaks off inside the gate_token string, so parsing fails and masking has to work
    // on raw text whose last value has no closing quote.
    Reply("login", {200, R"({"customer_id":"42","customer_signature":"sig-secret","gate_token":"gate-sec)"});

    const auto& report = http.Last("clientLog");
    EXPECT_EQ(report.Value("message"), "cms_response_fail");
    EXPECT_TRUE(report.Value("errorMessage") && !report.Value("errorMessage")->empty());
    // The customer id stays readable for support, and the value that was cut off gains a closing
    // quote after its mask.
    EXPECT_EQ(report.Value("json_response"),
              R"({"customer_id":"42","customer_signature":"***","gate_token":"***")");
    EXPECT_TRUE(Testing::Logged("Error parsing server response"));
    // A masked report is not enough: the parse error is logged too, so the secrets are searched
    // for in every log line.
    for (const auto& line : Testing::LogLines()) {
        EXPECT_EQ(line.find("sig-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("gate-sec"), std::string::npos) << line;
    }

    // The report's own reply is rubbish too: that is not reported again.
    Reply("clientLog", {200, "<html>oops</html>"});
    // The extra frames give a second report time to appear; reporting a failed report would go on
    // for as long as the gateway answers with rubbish.
    Frames(3);
    EXPECT_EQ(http.To("clientLog").size(), 1u);
}

TEST_F(RequestHandlerTest, QueriesAndFormsCarryTheirValuesInOrderAsTheWireWritesThem) {
    EXPECT_EQ(JsonExtensions::ToQueryString({{"a", "x"}, {"b", true}, {"c", 5}}), "a=x&b=True&c=5");
    // A whole double loses its fraction (150.0 gives 150), a null keeps its key with an empty
    // value, and a number beyond 32 bits is written in full.
    EXPECT_EQ(JsonExtensions::ToQueryString({{"d", 150.0},
                                             {"e", 1234.5},
                                             {"f", false},
                                             {"n", std::nullopt},
                                             {"l", std::int64_t{9000000000}}}),
              "d=150&e=1234.5&f=False&n=&l=9000000000");
    // Keys are escaped like values, byte by byte: the space becomes %20 and not a plus, the two
    // UTF-8 bytes of the accented letter become %C3%A9, and the tilde passes as it is.
    EXPECT_EQ(JsonExtensions::ToQueryString({{"q w", "a b&c=d/\xC3\xA9~"}}), "q%20w=a%20b%26c%3Dd%2F%C3%A9~");

    auto& runner = RequestHandler::Instance();
    // None of these four requests is answered; only what was sent counts, in the order of the
    // calls.
    runner.Request<Api::LoginResponse>(
        Request("login", RequestMethod::GET, {{"a", "x"}, {"b", true}, {"c", 5}}));
    runner.Request<Api::LoginResponse>(Request("clientLog", RequestMethod::GET));
    runner.Request<Api::LoginResponse>(
        Request("request", RequestMethod::POST,
                {{"request", "r"}, {"cid", "42"}, {"ids", std::vector<std::int32_t>{1, 2, 3}}}));
    BlankServerRequest raw(std::string(AppConfig::ApiBaseUrl), "request", RequestMethod::POST);
    // Raw data goes out unchanged and labelled as JSON, where parameters would be written as a
    // form.
    raw.SetRawData(R"({"a":1})");
    runner.Request<Api::LoginResponse>(raw);

    const auto& sent = http.Requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].Request.Method, "GET");
    EXPECT_EQ(sent[0].Request.Url, std::string(AppConfig::ApiBaseUrl) + "login?a=x&b=True&c=5");
    EXPECT_EQ(sent[1].Request.Url, std::string(AppConfig::ApiBaseUrl) + "clientLog?")
        << "an empty map still asks";
    EXPECT_EQ(sent[2].Request.Method, "POST");
    // A POST carries its parameters in the body, so unlike the GET above its URL has no question
    // mark.
    EXPECT_EQ(sent[2].Request.Url, std::string(AppConfig::ApiBaseUrl) + "request");
    EXPECT_EQ(sent[2].Request.ContentType, "application/x-www-form-urlencoded");
    // A list repeats its key for each element: three ids give three pairs.
    EXPECT_EQ(sent[2].Request.Body, "request=r&cid=42&ids=1&ids=2&ids=3");
    EXPECT_EQ(sent[3].Request.ContentType, "application/json");
    EXPECT_EQ(sent[3].Request.Body, R"({"a":1})");
}

TEST_F(RequestHandlerTest, CallbacksComeInLaterFramesInTheOrderTheRepliesArrive) {
    std::vector<std::string> order;
    auto& runner = RequestHandler::Instance();
    runner.Request<Api::LoginResponse>(Request("login", RequestMethod::GET),
                                       [&](const auto&) { order.push_back("first"); });
    runner.Request<Api::LoginResponse>(Request("clientLog", RequestMethod::GET),
                                       [&](const auto&) { order.push_back("second"); });
    // A scripted answer that is due at once still waits for the next frame.
    http.Responder = [](const auto&) { return Answer{200, "{}"}; };
    // The responder is set only now, so the first two requests stay open and the test can answer
    // them by hand in the order it wants.
    runner.Request<Api::LoginResponse>(Request("request", RequestMethod::GET),
                                       [&](const auto&) { order.push_back("third"); });
    EXPECT_TRUE(order.empty()) << "never inside Request";

    // Index 1 is the second request, answered a round of frames before index 0, so delivery
    // follows the arrival of replies and not the order of sending.
    http.Reply(1, {200, "{}"});
    Frames();
    http.Reply(0, {200, "{}"});
    Frames();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "third", "first"}));
}

// Neither method reaches the HTTP client, and the caller gets no failure callback either, so no
// code may wait for one.
TEST_F(RequestHandlerTest, PutAndDeleteSendNothingAndNeverCallBack) {
    bool called = false;
    for (const RequestMethod method : {RequestMethod::PUT, RequestMethod::DELETE}) {
        RequestHandler::Instance().Request<Api::LoginResponse>(Request("request", method),
                                                               [&](const auto&) { called = true; });
    }
    // Replies are handed over in later frames, so a few must pass before silence proves anything.
    Frames(5);
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_FALSE(called);
}

TEST_F(RequestHandlerTest, SecretsAreMaskedWhereverATextWritesThem) {
    struct Case {
        const char* Text;
        const char* Masked;
    };
    // Masking goes by key name, without regard to case, and leaves the text's shape alone: a
    // string keeps its quotes, a number or null becomes bare asterisks, and an escaped quote does
    // not end the value early. The last two cases are the limits: the word token in running text,
    // or as a value, is no key and hides nothing.
    for (const Case& each : {
             Case{R"({"gate_token":"abc","customer_signature":"s1","cid":"42"})",
                  R"({"gate_token":"***","customer_signature":"***","cid":"42"})"},
             Case{R"({"_token" : "a\"b", "token": 12345, "Token_New": null})",
                  R"({"_token" : "***", "token": ***, "Token_New": ***})"},
             Case{R"({"support_token":"cut sho)", R"({"support_token":"***")"},
             Case{"id=1&token=abc&fbAccessToken=x%20y", "id=1&token=***&fbAccessToken=***"},
             Case{"<p>password: hunter2</p>", "<p>password: ***</p>"},
             Case{"<html>Bad gateway: token expired</html>", "<html>Bad gateway: token expired</html>"},
             Case{R"({"cid":"42","message":"token"})", R"({"cid":"42","message":"token"})"},
         }) {
        EXPECT_EQ(Networking::MaskSecrets(each.Text), each.Masked) << each.Text;
    }
    // Here masking sees both the keys and the text inside values: the note is itself JSON, so its
    // nested gate_token is masked too. A secret without a value stays null, unlike a null in the
    // raw text above.
    EXPECT_EQ(JsonExtensions::ToLogText({{"id", "u"},
                                         {"token", "cred"},
                                         {"fbAccessToken", std::nullopt},
                                         {"note", R"({"gate_token":"g"})"},
                                         {"n", 5}}),
              R"({"id":"u","token":"***","fbAccessToken":null,"note":"{\"gate_token\":\"***\"}","n":5})");
}

}  // namespace
}  // namespace Quimbel
