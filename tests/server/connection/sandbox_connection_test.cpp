/*
 * Takes one guest through login, seat, spin, a cut by the server and a second seat, each stage
 * building on the one before. Replies come in their own time, so the test polls a condition with
 * Until before it checks a result.
 */
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/journey.h"
#include "core/bus/notification_names.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"
#include "server/connection/smart_fox_service.h"
#include "tests/sandbox/sandbox_game_fixture.h"
#include "tests/support/fault_guard.h"

namespace Quimbel {
namespace {

using namespace GameServer;

// The game against the sandbox's game server over a real socket on loopback.
using SandboxConnection = Testing::SandboxGameTest;

TEST_F(SandboxConnection, AGuestConnectsLogsInSitsSpinsIsCutOffAndSitsAgainOverALoopbackSocket) {
    const Login login = GuestLogin();
    StartGame();
    auto& connection = Project().Get<BaseServerConnection>();
    auto& session = Project().Get<SessionModel>();
    auto& room = Project().Get<SlotMachineModel>();
    ASSERT_TRUE(Until([&] { return connection.IsConnected(); }));
    ASSERT_TRUE(LogIn(login));
    EXPECT_EQ(session.Username, login.CustomerId);
    EXPECT_GT(session.Balance(), 0);

    connection.JoinRoom("TreasureCove", 100);
    // The player is filled in by the seat reply, which follows the join, so this wait covers both.
    ASSERT_TRUE(Until([&] { return room.UserPlayerModel.has_value(); }));
    ASSERT_TRUE(room.ActiveRoom());
    EXPECT_EQ(room.ActiveRoom()->Name, "TreasureCove");

    std::optional<Models::SpinResultResponseModel> spun;
    EventsManager::Instance().Subscribe<Models::SpinResultResponseModel>(
        [&](const Models::SpinResultResponseModel& spin) {
            // Results on the bus carry a user id, and only the one for this session's player is
            // kept.
            if (spin.UserID == session.ID) spun = spin;
        });
    connection.Spin(100, 9);
    ASSERT_TRUE(Until([&] { return spun.has_value(); }));
    EXPECT_TRUE(spun->IsSuccess);
    EXPECT_TRUE(spun->SpinResult);

    // Cut by the server: the game reconnects by itself, logs in again and sits down again.
    int joins = 0;
    // Added after the first join, and a failed join adds 0, so a count of 1 means the second join
    // succeeded.
    connection.JoinRoomProcessed.Add(
        [&](const BaseServerConnection::JoinRoomResponse& joined) { joins += joined.IsSuccess; });
    Box().Drop(login.CustomerId);
    // The loss has to be seen first, or the next wait could pass at once on the old connection.
    ASSERT_TRUE(Until([&] { return !connection.IsConnected(); }));
    ASSERT_TRUE(Until([&] { return connection.IsConnected(); }));
    ASSERT_TRUE(LogIn(login));
    connection.JoinRoom("TreasureCove", 100);
    ASSERT_TRUE(Until([&] { return joins == 1; }));
    ASSERT_TRUE(room.ActiveRoom());
    EXPECT_EQ(room.ActiveRoom()->Name, "TreasureCove");

    connection.LeaveRoom();
    EXPECT_FALSE(room.ActiveRoom());
}

}  // namespace
}  // namespace Quimbel
