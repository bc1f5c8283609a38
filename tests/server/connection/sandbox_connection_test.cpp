#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/application.h"
#include "app/journey.h"
#include "core/bus/notification_names.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/gameserver/game_network.h"
#include "server/connection/smart_fox_service.h"
#include "tests/sandbox/sandbox_fixture.h"
#include "tests/support/fault_guard.h"
#include "tests/support/scripted_http_client.h"

namespace Quimbel {
namespace {

using namespace GameServer;

// The game against the sandbox's game server over a real socket on loopback.
class SandboxConnection : public Testing::SandboxTest {
protected:
    void TearDown() override { Testing::CheckFaults(); }

    // Steps frames until the condition holds, waiting on real time for the socket; bounded.
    static bool Until(Journey& journey, const std::function<bool()>& done, float seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            journey.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST_F(SandboxConnection, AGuestConnectsLogsInSitsSpinsIsCutOffAndSitsAgainOverALoopbackSocket) {
    const Login login = GuestLogin();
    const auto ports = Box().Start(ContentFolder() / "sandbox");
    Journey::Options options;
    options.GameServer = [&](Net::GameNetwork& network) {
        for (const std::string& host : Box().AnsweredHosts().GameServer)
            network.MapHost(host, ports.GameServer);
    };
    Journey journey(options);
    Testing::ScriptedHttpClient gateway(journey.GetEngine());
    Injector& project = journey.App().Project();
    project.BindInstance<HttpClient>(gateway);
    auto& connection = project.Get<BaseServerConnection>();
    auto& session = project.Get<SessionModel>();
    auto& room = project.Get<SlotMachineModel>();
    ASSERT_TRUE(Until(journey, [&] { return connection.IsConnected(); }));

    bool gate = false;
    EventsManager::Instance().Subscribe<std::string>(
        NotificationNames::ValidateBeforeLobby,
        [&](const std::string& source) { gate = source == "smartfox"; });
    project.Get<SmartFoxService>().Login(login.CustomerId, login.Signature, false);
    ASSERT_TRUE(Until(journey, [&] { return gate; }));
    EXPECT_EQ(session.Username, login.CustomerId);
    EXPECT_GT(session.Balance(), 0);

    connection.JoinRoom("TreasureCove", 100);
    ASSERT_TRUE(Until(journey, [&] { return room.UserPlayerModel.has_value(); }));
    ASSERT_TRUE(room.ActiveRoom());
    EXPECT_EQ(room.ActiveRoom()->Name, "TreasureCove");

    std::optional<Models::SpinResultResponseModel> spun;
    EventsManager::Instance().Subscribe<Models::SpinResultResponseModel>(
        [&](const Models::SpinResultResponseModel& spin) {
            if (spin.UserID == session.ID) spun = spin;
        });
    connection.Spin(100, 9);
    ASSERT_TRUE(Until(journey, [&] { return spun.has_value(); }));
    EXPECT_TRUE(spun->IsSuccess);
    EXPECT_TRUE(spun->SpinResult);

    // Cut by the server: the game reconnects by itself, logs in again and sits down again.
    int joins = 0;
    connection.JoinRoomProcessed.Add(
        [&](const BaseServerConnection::JoinRoomResponse& joined) { joins += joined.IsSuccess; });
    Box().Drop(login.CustomerId);
    ASSERT_TRUE(Until(journey, [&] { return !connection.IsConnected(); }));
    ASSERT_TRUE(Until(journey, [&] { return connection.IsConnected(); }));
    gate = false;
    project.Get<SmartFoxService>().Login(login.CustomerId, login.Signature, false);
    ASSERT_TRUE(Until(journey, [&] { return gate; }));
    connection.JoinRoom("TreasureCove", 100);
    ASSERT_TRUE(Until(journey, [&] { return joins == 1; }));
    ASSERT_TRUE(room.ActiveRoom());
    EXPECT_EQ(room.ActiveRoom()->Name, "TreasureCove");

    connection.LeaveRoom();
    EXPECT_FALSE(room.ActiveRoom());
}

}  // namespace
}  // namespace Quimbel
