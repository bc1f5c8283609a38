/*
 * Checks the offline game server and the random results made for offline play. The server answers
 * by publishing on the bus it was given, and does so before the call returns, so the tests need no
 * step or wait. Each server test has its own bus, which keeps its events apart from those of the
 * rest of the game.
 */
#include "server/offline/dummy_game_server.h"

#include <gtest/gtest.h>

#include <set>

#include "core/bus/events_manager.h"
#include "platform/engine/time/clock.h"
#include "records/game/results.h"
#include "server/offline/result_simulator.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

using namespace GameServer;
using OfflineServer = Testing::EngineTest;

TEST_F(OfflineServer, ASpinPublishesItsProgressThenItsResultWithThreeFreeSpins) {
    EventsManager bus;
    DummyGameServer server(bus);
    server.SetUserID(42);
    std::vector<std::string> heard;
    bus.Subscribe<Models::SpinInProgressResponseModel>([&](const Models::SpinInProgressResponseModel& spin) {
        heard.push_back("progress seat " + std::to_string(spin.SeatID));
    });
    bus.Subscribe<Response::SpinActionResponse>([&](const Response::SpinActionResponse& spin) {
        heard.push_back("result for " + std::to_string(spin.UserId) + " with " +
                        std::to_string(spin.FreeSpinResults.size()) + " free spins");
    });
    // The returned pointer is null, so a caller gets the outcome from the bus: first the progress,
    // then the result for the user id set above.
    EXPECT_EQ(server.Spin(1, 5.0, 9), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"progress seat 1", "result for 42 with 3 free spins"}));
}

TEST_F(OfflineServer, ASeatIsTakenByThePlayerAndThenByAGuestAtSeatFour) {
    EventsManager bus;
    DummyGameServer server(bus);
    std::vector<Models::PlayerModel> seated;
    bus.Subscribe<Models::TakeSeatResponseModel>([&](const Models::TakeSeatResponseModel& seat) {
        EXPECT_TRUE(seat.IsSuccess);
        seated.push_back(*seat.Player);
    });
    // One request brings two seat replies, first the player with the fixed id 1234 and then the
    // guest.
    server.TakeSeat(7, 100);
    ASSERT_EQ(seated.size(), 2u);
    EXPECT_EQ(seated[0].ID, 1234);
    EXPECT_EQ(seated[0].SeatID, 1);
    EXPECT_TRUE(seated[1].IsGuest);
    EXPECT_EQ(seated[1].SeatID, 4);
    EXPECT_EQ(seated[1].MoneyOnSeat, 1000);
}

TEST_F(OfflineServer, ARandomResultHasAtMostThreeDistinctLinesThatAddUp) {
    // A fixed seed makes the 2000 draws the same on each run, so the shares below cannot drift.
    Chance().Seed(5);
    std::map<std::size_t, int> lineCounts;
    for (int i = 0; i < 2000; ++i) {
        const Models::SpinResult result = ResultSimulator::randomResult();
        ASSERT_EQ(result.SymbolsList.size(), 15u);
        for (int symbol : result.SymbolsList) ASSERT_TRUE(symbol >= 0 && symbol < 11);
        std::set<int> ids;
        std::int64_t total = 0;
        for (const auto& line : result.LineResults) {
            ASSERT_TRUE(line.LineId >= 0 && line.LineId < 9);
            ASSERT_TRUE(ids.insert(line.LineId).second) << "a line id twice";
            ASSERT_TRUE(line.StreakLength >= 2 && line.StreakLength <= 4);
            ASSERT_EQ(line.Symbols.size(), static_cast<std::size_t>(line.StreakLength));
            // Symbols holds cell positions, three to a reel, so position / 3 gives the reel. Cells
            // 1, 4 and 8 pass as reels 0, 1 and 2, while 1 and 2 would both be reel 0 and fail.
            for (std::size_t reel = 0; reel < line.Symbols.size(); ++reel) {
                ASSERT_EQ(line.Symbols[reel] / 3, static_cast<int>(reel)) << "one row of each reel in turn";
            }
            total += line.WonAmount;
        }
        ASSERT_LE(ids.size(), 3u);
        ASSERT_EQ(result.TotalWon, total);
        ++lineCounts[ids.size()];
    }
    // The bound is drawn before each line: 1/4 none, 3/8 one, 9/32 two, 3/32 three.
    EXPECT_NEAR(lineCounts[0] / 2000.0, 0.25, 0.04);
    // Three lines need three draws in a row to allow one more: 3/4 × 2/4 × 1/4 = 3/32, about 188
    // of 2000. The margin of 0.03 allows 60 either way.
    EXPECT_NEAR(lineCounts[3] / 2000.0, 3.0 / 32, 0.03);
}

}  // namespace
}  // namespace Quimbel
