/*
 * Runs CurlHttpClient against local servers, with engine frames driving each transfer to its end.
 * A test usually sets up routes on the fixture's server, then passes a request to Fetch, which
 * sends it and pumps frames until the handle is done; the checks then read the handle and, where
 * it matters, what the server recorded. Failures are reported through the same handle as
 * successes, so a refused, timed-out or oversized transfer still has to finish. The URL encoding
 * checks at the end need neither server nor client.
 */
#include "platform/net/http/curl_http_client.h"
#include <algorithm>

#include <chrono>

#include "tests/platform/engine/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/tls_http_server.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

using Testing::LoopbackServer;
using Testing::PumpUntil;

// The client as the game has it: made while the engine runs, polled before each frame.
class HttpClientTest : public Testing::EngineTest {
protected:
    // The EXPECT checks do not stop the test, so after `seconds` without completion the handle
    // comes back unfinished and the caller's own checks still run.
    HttpTransferHandle Fetch(HttpRequest request, double seconds = 5) {
        auto transfer = client.Send(std::move(request));
        // This holds for refused requests too: a caller has the handle before it can be done.
        EXPECT_FALSE(transfer->IsDone()) << "a transfer completes in a later frame";
        EXPECT_TRUE(PumpUntil([&] { Frames(); }, [&] { return transfer->IsDone(); }, seconds))
            << transfer->Request.Url;
        return transfer;
    }

    // Members are destroyed in reverse order, so the client goes first, while the server it talks
    // to still exists.
    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, GetAndPostCarryTheirPartsBothWays) {
    server.Route("/picture", {200, "PIXELS", "image/png"});
    server.Route("/request", {200, R"({"ok":true})", "application/json"});

    auto got = Fetch({.Url = server.Url("/picture?size=2"), .Headers = {{"X-Probe", "1"}}});
    EXPECT_TRUE(got->Succeeded()) << got->Error();
    EXPECT_EQ(got->Response.Status, 200);
    EXPECT_EQ(got->Response.Body, "PIXELS");
    EXPECT_EQ(got->Response.ContentType, "image/png");
    EXPECT_EQ(got->Progress, 1);

    const std::string form = EncodeForm({{"request", "getDailyWheelReward"}, {"cid", "42"}});
    auto posted = Fetch({.Method = "POST",
                         .Url = server.Url("/request"),
                         .Body = form,
                         .ContentType = "application/x-www-form-urlencoded"});
    EXPECT_TRUE(posted->Succeeded()) << posted->Error();
    EXPECT_EQ(posted->Response.Body, R"({"ok":true})");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Target, "/picture?size=2");
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[1].Body, "request=getDailyWheelReward&cid=42");
    EXPECT_EQ(requests[1].ContentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, AnErrorStatusFailsTheTransferAndKeepsTheBody) {
    server.Route("/request", {500, R"({"error":"boom"})", "application/json"});
    auto transfer = Fetch({.Url = server.Url("/request")});
    EXPECT_FALSE(transfer->Succeeded());
    // A 500 counts as answered; a transfer that got no reply has Answered false, which tells the
    // two kinds of failure apart.
    EXPECT_TRUE(transfer->Response.Answered());
    EXPECT_TRUE(transfer->Response.IsHttpError());
    EXPECT_EQ(transfer->Response.Status, 500);
    EXPECT_EQ(transfer->Response.Body, R"({"error":"boom"})");
    EXPECT_EQ(transfer->Error(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(transfer->Response.Error, transfer->Error());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    const std::string port = std::to_string(server.Port());
    // The PUT goes to the server that is listening, so the empty request list at the end shows
    // that the method is refused before anything is sent.
    for (const HttpRequest& request :
         {HttpRequest{.Url = "ftp://127.0.0.1:" + port + "/file"}, HttpRequest{.Url = "file:///etc/passwd"},
          HttpRequest{.Url = "gopher://127.0.0.1:" + port + "/"},
          HttpRequest{.Method = "PUT", .Url = server.Url("/request")}}) {
        auto transfer = Fetch(request);
        EXPECT_FALSE(transfer->Succeeded()) << request.Url;
        EXPECT_FALSE(transfer->Response.Answered()) << request.Url;
        EXPECT_TRUE(transfer->Response.Body.empty()) << request.Url;
        EXPECT_FALSE(transfer->Error().empty()) << request.Url;
    }
    EXPECT_TRUE(server.Requests().empty()) << "nothing reached the server";
}

TEST_F(HttpClientTest, AConnectionThatIsNeverAcceptedTimesOut) {
    Testing::UnansweredPort port;
    auto transfer = Fetch(
        {.Url = "http://127.0.0.1:" + std::to_string(port.Port()) + "/", .ConnectTimeoutSeconds = 0.3f});
    EXPECT_FALSE(transfer->Response.Answered());
    std::string error = transfer->Error();
    // The parameter is unsigned char because std::tolower has undefined behavior for most negative
    // values, which a plain char can hold.
    std::transform(error.begin(), error.end(), error.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(error.find("timeout"), std::string::npos) << transfer->Error();
}

TEST_F(HttpClientTest, ASlowAnswerNeitherHoldsUpAFrameNorOutlastsTheTimeout) {
    server.Route("/slow", {200, "late", "text/plain", 3});
    auto transfer = client.Send({.Url = server.Url("/slow"), .TimeoutSeconds = 0.4f});
    int frames = 0;
    auto longest = std::chrono::steady_clock::duration::zero();
    EXPECT_TRUE(PumpUntil(
        [&] {
            const auto start = std::chrono::steady_clock::now();
            Frames();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
            ++frames;
        },
        [&] { return transfer->IsDone(); }));
    // A client that blocked for the 0.4 s timeout would give one frame longer than 150 ms and few
    // frames in all; the server's answer comes only after 3 s.
    EXPECT_GT(frames, 20);
    EXPECT_LT(longest, std::chrono::milliseconds(150));
    EXPECT_FALSE(transfer->Succeeded());
    EXPECT_NE(transfer->Error().find("timed out"), std::string::npos) << transfer->Error();
}

TEST_F(HttpClientTest, AQuietReplyIsWaitedForUntilItHasStalledForTheWholeWindow) {
    server.Route("/late", {200, "late", "text/plain", 1});
    server.Route("/later", {200, "later", "text/plain", 4});
    auto late = Fetch({.Url = server.Url("/late"), .StallSeconds = 2});
    EXPECT_TRUE(late->Succeeded()) << late->Error();
    EXPECT_EQ(late->Response.Body, "late");
    // The reply comes after 4 s, but Fetch gives up after 3.5 s, so the transfer can end in time
    // only through its 1 s stall window. Above, 1 s of silence fits in a window of 2 s.
    auto later = Fetch({.Url = server.Url("/later"), .StallSeconds = 1}, 3.5);
    EXPECT_FALSE(later->Succeeded());
    EXPECT_NE(later->Error().find("too slow"), std::string::npos) << later->Error();
}

TEST_F(HttpClientTest, AMappedHostIsServedOnLoopback) {
    server.Route("/lobby.png", {200, "LOBBY"});
    client.MapHost("pictures.lumora.invalid", server.Port());
    // The sandbox on loopback speaks plain HTTP, so a secure address of a mapped host goes there too.
    for (const char* scheme : {"http", "https"}) {
        // The address names no port; the mapping supplies the one of the local server, also where
        // https would mean 443.
        auto transfer = Fetch({.Url = std::string(scheme) + "://pictures.lumora.invalid/lobby.png"});
        EXPECT_TRUE(transfer->Succeeded()) << scheme << ": " << transfer->Error();
        EXPECT_EQ(transfer->Response.Body, "LOBBY") << scheme;
    }
    // An unmapped name under ".invalid" fails without asking any resolver.
    auto unmapped = Fetch({.Url = "https://gateway.lumora.invalid/login"});
    EXPECT_FALSE(unmapped->Response.Answered());
    EXPECT_EQ(unmapped->Error(), "Could not resolve host: gateway.lumora.invalid");
}

TEST_F(HttpClientTest, AReplyBodyIsBoundedAndALongerOneFails) {
    // The bound is the request's default, which both fetches use, so the sizes follow if it
    // changes; exactly `bound` bytes pass and one more fails.
    const std::size_t bound = HttpRequest{}.MaxBodyBytes;
    EXPECT_GE(bound, 1u << 20);
    server.Route("/fits", {200, std::string(bound, 'a')});
    server.Route("/longer", {200, std::string(bound + 1, 'a')});
    auto fits = Fetch({.Url = server.Url("/fits")});
    EXPECT_TRUE(fits->Succeeded()) << fits->Error();
    EXPECT_EQ(fits->Response.Body.size(), bound);

    auto longer = Fetch({.Url = server.Url("/longer")});
    EXPECT_FALSE(longer->Succeeded());
    EXPECT_EQ(longer->Error(), "The reply is larger than " + std::to_string(bound) + " bytes");
    EXPECT_LE(longer->Response.Body.size(), bound);
}

TEST_F(HttpClientTest, ASecurePeerWithACertificateOfNoKnownAuthorityIsRefused) {
    Testing::ScratchFolder folder;
    Testing::LoopbackTlsServer secure(Testing::TestCertificate::Make(folder.Path(), "127.0.0.1"), "{}");
    auto transfer = Fetch({.Url = "https://127.0.0.1:" + std::to_string(secure.Port()) + "/login"});
    EXPECT_FALSE(transfer->Succeeded());
    EXPECT_FALSE(transfer->Response.Answered());
    EXPECT_NE(transfer->Error().find("certificate"), std::string::npos) << transfer->Error();
    EXPECT_EQ(secure.Answered(), 0);
}

TEST(UrlEncoding, KeepsTheUnreservedCharactersAndEncodesTheRest) {
    EXPECT_EQ(UrlEncode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20 rather than +, in form bodies too, and a real + becomes %2B.
    EXPECT_EQ(UrlEncode("a b&c=d/e?f+g"), "a%20b%26c%3Dd%2Fe%3Ff%2Bg");
    // Encoding works on UTF-8 bytes: é is C3 A9, so one character gives two escapes.
    EXPECT_EQ(UrlEncode("é"), "%C3%A9");
    EXPECT_EQ(UrlEncode(""), "");
    // Pairs keep their order and duplicates, b before a here, and an empty value keeps its equals
    // sign.
    EXPECT_EQ(EncodeForm({{"b", "2"}, {"a", "x y"}, {"a", ""}}), "b=2&a=x%20y&a=");
    EXPECT_EQ(EncodeForm({}), "");
}

}  // namespace
}  // namespace Quimbel
