/*
 * Runs one POST through the real curl client against a loopback server and checks both directions:
 * a 403 with a JSON body coming back as a payload, and the parameters going out as a form body.
 * The fixture first binds the client into the engine's injector, where the request runner finds
 * it, and Ask turns the runner's callback into a return value.
 */
#include "platform/net/http/curl_http_client.h"
#include "records/api/account_records.h"
#include "server/api/request_handler.h"
#include "tests/platform/engine/engine_fixture.h"
#include "tests/support/loopback_server.h"

// The runner over real HTTP: an error status with a JSON body is read, as ban and maintenance
// replies need.
namespace Quimbel {
namespace {

using Networking::BlankServerRequest;
using Networking::RequestHandler;
using Networking::RequestMethod;

class RequestHandlerOverHttp : public Testing::EngineTest {
protected:
    RequestHandlerOverHttp() { engine->ProjectInjector().BindInstance<HttpClient>(client); }

    template <class T>
    Api::BasePayload<T> Ask(BlankServerRequest request) {
        std::optional<Api::BasePayload<T>> result;
        RequestHandler::Instance().Request<T>(request, [&](const auto& payload) { result = payload; });
        // The reply is delivered while frames run, so they must be pumped here; on a timeout the
        // test fails and the caller gets a default payload.
        EXPECT_TRUE(Testing::PumpUntil([&] { Frames(); }, [&] { return result.has_value(); }));
        return result.value_or(Api::BasePayload<T>{});
    }

    Testing::LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(RequestHandlerOverHttp, AnErrorStatusWithAJsonBodyIsReadAndAFormArrivesInOrder) {
    server.Route("/request", {403, R"({"_downForMaintenance":true,"_timeTillEstimatedReturn":3600})",
                              "application/json"});
    BlankServerRequest request(server.Url("/"), "request", RequestMethod::POST);
    request.SetParameters(Networking::ParameterMap{{"request", "getStore"}, {"cid", "4 2"}, {"flag", true}});
    const auto result = Ask<Api::LoginResponse>(request);

    // IsSuccess only says that the reply could be read; the 403 is what keeps it from being
    // accepted.
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_FALSE(result.Accepted());
    EXPECT_EQ(result.ResponseCode, 403);
    EXPECT_NE(result.Message.value_or("").find("403"), std::string::npos) << result.Message.value_or("");
    ASSERT_TRUE(result.Content);
    EXPECT_TRUE(result.Content->MaintenanaceFlag);
    EXPECT_EQ(result.Content->MaintenanaceTimeSec, 3600);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Body, "request=getStore&cid=4%202&flag=True");
    EXPECT_EQ(server.Requests()[0].ContentType, "application/x-www-form-urlencoded");
}

}  // namespace
}  // namespace Quimbel
