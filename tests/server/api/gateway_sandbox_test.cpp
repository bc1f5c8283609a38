/*
 * Sends the gateway client's requests through the real curl client to a sandbox running in the
 * same process and checks the login and the session token that follows from it. The fixture starts
 * the sandbox, maps its gateway host to the port it got and binds the client into the engine's
 * container. Await() turns the event-based replies into return values, so the tests read as a
 * sequence of calls. That sequence matters, because every accepted reply replaces the token the
 * next request uses.
 */
#include "core/models/session_model.h"
#include "platform/desktop/content_folder.h"
#include "platform/net/http/curl_http_client.h"
#include "records/api/legacy_login_records.h"
#include "sandbox/sandbox.h"
#include "tests/server/api/gateway_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/test_support.h"

// The gateway client against the sandbox's gateway, over real HTTP on loopback.
namespace Quimbel {
namespace {

class GatewayOverSandbox : public Testing::EngineTest {
protected:
    GatewayOverSandbox() {
        // A fixed seed and a scratch save folder keep runs alike and apart from each other.
        sandbox =
            std::make_unique<Sandbox::Sandbox>(Sandbox::Options{.SaveFolder = folder.Path(), .Seed = 7});
        // The ports are known only once the sandbox has started, so this comes before the host is
        // mapped.
        const auto ports = sandbox->Start(ContentFolder() / "sandbox");
        const std::string host = sandbox->AnsweredHosts().Gateway;
        client.MapHost(host, ports.Gateway);
        Injector& project = engine->ProjectInjector();
        project.BindInstance<EventsManager>(EventsManager::Instance());
        project.BindInstance<HttpClient>(client);
        project.BindInstance<IDeviceDataProvider>(device);
        project.BindSingle<SessionModel>(
            [](Injector& in) { return std::make_shared<SessionModel>(in.Get<EventsManager>()); });
        project.BindSingle<ApiService>();
        session = &project.Get<SessionModel>();
        api = &project.Get<ApiService>();
        // The sandbox's sockets speak plain HTTP.
        api->BaseUrl = "http://" + host + "/";
    }
    // Stops the sandbox while all members still exist; they are destroyed only after this body has
    // run.
    ~GatewayOverSandbox() override { sandbox->Stop(); }

    // Subscribes before sending so that the reply can't be missed, then runs frames until it
    // arrives. If it never does, the check fails with the event's name and the caller gets a
    // default payload.
    template <class T>
    Api::BasePayload<T> Await(std::string_view event, const std::function<void()>& send) {
        std::optional<Api::BasePayload<T>> result;
        const Guid id = EventsManager::Instance().Subscribe<Api::BasePayload<T>>(
            event, [&](const Api::BasePayload<T>& payload) { result = payload; });
        send();
        EXPECT_TRUE(Testing::PumpUntil([&] { Frames(); }, [&] { return result.has_value(); })) << event;
        // The handler writes to the local `result`, so it must be removed before the return.
        EventsManager::Instance().Unsubscribe(event, id);
        return result.value_or(Api::BasePayload<T>{});
    }

    // Declared before the sandbox and so destroyed after it, since the sandbox saves into this
    // folder.
    Testing::ScratchFolder folder;
    std::unique_ptr<Sandbox::Sandbox> sandbox;
    CurlHttpClient client;
    Testing::FixedDevice device;
    SessionModel* session = nullptr;
    ApiService* api = nullptr;
};

TEST_F(GatewayOverSandbox, AGuestLogsInAndEachAcceptedReplyRollsTheToken) {
    Api::OldServer::OldLoginRequest guest;
    guest.ID = device.GetDeviceID();
    // The token is made for the ID, which therefore has to be set first.
    guest.CreateGuestToken();
    const auto login = Await<Api::LoginResponse>(NotificationNames::LoginResponse, [&] {
        api->Login({.PackageName = "com.nuvex.pembarro",
                    .AppVersion = "1.0.0",
                    .Id = guest.ID,
                    .Token = guest.Token,
                    .LoginType = "guest",
                    .UrlParams = "{}",
                    .AppName = "LumoraUnity",
                    .OperationSystem = "android"});
    });
    // Stops the test here, as the lines below read Content.
    ASSERT_TRUE(login.Accepted()) << login.Message.value_or("") << " " << login.ResponseCode;
    ASSERT_TRUE(login.Content->customer_id && login.Content->Token);
    EXPECT_EQ(session->SessionToken, login.Content->Token);
    // The client has stored the token by itself, but the customer id is set by the test; the next
    // calls take it from the session.
    session->SetCmsId(login.Content->customer_id);

    const auto machines = Await<Api::MachineListResponse>(NotificationNames::MachinesListResponse,
                                                          [&] { api->GetMachinesList(); });
    ASSERT_TRUE(machines.Accepted()) << machines.ResponseCode;
    EXPECT_EQ(machines.Content->LobbyMachinesList.value_or(std::vector<Api::LobbyMachine>{}).size(), 8u);
    ASSERT_TRUE(machines.Content->Token);
    // The session must follow the newest reply, so the two tokens have to differ or the next check
    // would prove nothing.
    EXPECT_NE(machines.Content->Token, login.Content->Token);
    EXPECT_EQ(session->SessionToken, machines.Content->Token);

    const auto promotions = Await<Api::PromotionsResponse>(NotificationNames::PromotionsResponse, [&] {
        api->GetPromotions(
            {.CustomerId = session->CmsId(), .OperationSystem = "android", .Trigger = "login"});
    });
    ASSERT_TRUE(promotions.Accepted()) << promotions.ResponseCode << " " << promotions.Message.value_or("");
    EXPECT_EQ(session->SessionToken, promotions.Content->Token);
    // The third reply brought yet another token, and the session no longer holds the second.
    EXPECT_NE(session->SessionToken, machines.Content->Token);
}

TEST_F(GatewayOverSandbox, AGuestTokenOfAnotherDeviceIsRefusedAndTheRefusalStillRead) {
    Api::OldServer::OldLoginRequest other;
    other.ID = "another-device";
    other.CreateGuestToken();
    const auto login = Await<Api::LoginResponse>(NotificationNames::LoginResponse, [&] {
        // This device's ID goes out with a token made for "another-device", and the two don't
        // match.
        api->Login({.Id = device.GetDeviceID(), .Token = other.Token, .LoginType = "guest"});
    });
    EXPECT_FALSE(login.Accepted());
    // IsSuccess and Accepted() differ here: the body of the 401 could be read, yet the reply is
    // not accepted and leaves the session without a token.
    EXPECT_TRUE(login.IsSuccess) << "its body is read";
    EXPECT_EQ(login.ResponseCode, 401);
    EXPECT_FALSE(session->SessionToken);
}

}  // namespace
}  // namespace Quimbel
