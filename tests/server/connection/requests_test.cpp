/*
 * Calls the connection's operations and compares the JSON that leaves the game, also where nothing
 * may leave. Sent empties the carrier, so each check sees only what went out since the one before.
 * The last test puts the web connection in place of the game's own and checks the endpoint it
 * opens.
 */
#include <gtest/gtest.h>

#include "server/connection/web_gl_smart_fox_server_connection.h"
#include "tests/server/connection/connection_journey.h"

namespace Quimbel {
namespace {

using Json = nlohmann::json;
using Requests = Testing::ConnectionJourney;

TEST_F(Requests, EachOperationSendsItsCommandWithItsKeysAndTypes) {
    // Before the connection is accepted every request would be dropped, and the table would find
    // nothing sent.
    Connect();
    struct Case {
        const char* Name;
        std::function<void(BaseServerConnection&)> Call;
        const char* Sent;  // none: nothing goes out
    };
    // The high spin bet is 2^32 + 100: cut to 32 bits it would go out as 100, a believable bet
    // that nothing would flag. The high room bet would turn into 705032704. TakeSeat is the one
    // entry that sends nothing.
    const std::vector<Case> cases = {
        {"JoinRoom", [](auto& c) { c.JoinRoom("TreasureCove", 100); },
         R"({"cmd":"qaj","params":{"0":"TreasureCove","1":100}})"},
        // Bets above 2^31 catch a bet narrowed to 32 bits on its way out.
        {"JoinRoom with a high bet", [](auto& c) { c.JoinRoom("TreasureCove", 5'000'000'000); },
         R"({"cmd":"qaj","params":{"0":"TreasureCove","1":5000000000}})"},
        {"RequestPlayerProfile", [](auto& c) { c.RequestPlayerProfile("cms-9"); },
         R"({"cmd":"qupro","params":{"0":"cms-9"}})"},
        {"PlayRoomBonus", [](auto& c) { c.PlayRoomBonus(""); }, R"({"cmd":"qrbon","params":{}})"},
        {"PlayRoomBonus with a suffix", [](auto& c) { c.PlayRoomBonus("2"); },
         R"({"cmd":"qrbon2","params":{}})"},
        {"Spin", [](auto& c) { c.Spin(500, 9); }, R"({"cmd":"ss","params":{"0":500,"1":9}})"},
        {"Spin with a high bet", [](auto& c) { c.Spin(4'294'967'396, 25); },
         R"({"cmd":"ss","params":{"0":4294967396,"1":25}})"},
        {"RequestTournamentData", [](auto& c) { c.RequestTournamentData(3); },
         R"({"cmd":"vtstste","params":{"0":3}})"},
        {"TakeSeat", [](auto& c) { c.TakeSeat(2); }, nullptr},
        {"CollectScratchCard", [](auto& c) { c.CollectScratchCard(); },
         R"({"cmd":"qswr2","params":{"0":0,"1":0}})"},
        {"RequestLotteryData", [](auto& c) { c.RequestLotteryData(); }, R"({"cmd":"ltrreq","params":{}})"},
        {"CollectHourlyBonus", [](auto& c) { c.CollectHourlyBonus(0, 0); },
         R"({"cmd":"qswr2","params":{"0":0,"1":0}})"},
        {"UpdateHourlyBonusTimer", [](auto& c) { c.UpdateHourlyBonusTimer(); },
         R"({"cmd":"udata","params":{"0":0}})"},
        {"Admin_Request_Spin_Result", [](auto& c) { c.Admin_Request_Spin_Result("777"); },
         R"({"cmd":"qcam","params":{"0":20,"1":0,"2":"777"}})"},
        {"RequestContestData", [](auto& c) { c.RequestContestData("Treasure"); },
         R"({"cmd":"contest_state","params":{"0":"Treasure"}})"},
        {"RequestRudeStateData", [](auto& c) { c.RequestRudeStateData("Jewels"); },
         R"({"cmd":"rude_jewels_state","params":{"0":"Jewels"}})"},
        {"RequestZelvoChangeBet",
         [](auto& c) {
             // This command names its keys, where the others that carry parameters number them
             // from 0. Its list of names is sent even when empty, as [].
             c.RequestZelvoChangeBet(2500, {"a", "b"});
         },
         R"({"cmd":"req_set_zelvo_bet","params":{"betAmount":2500,"userNames":["a","b"]}})"},
        {"RequestZelvoChangeBet with a high bet",
         [](auto& c) { c.RequestZelvoChangeBet(3'000'000'000, {"a"}); },
         R"({"cmd":"req_set_zelvo_bet","params":{"betAmount":3000000000,"userNames":["a"]}})"},
        {"RequestZelvoChangeBet to nobody", [](auto& c) { c.RequestZelvoChangeBet(0, {}); },
         R"({"cmd":"req_set_zelvo_bet","params":{"betAmount":0,"userNames":[]}})"},
        {"PingServer", [](auto& c) { c.PingServer(); }, R"({"cmd":"req_ping","params":{}})"},
        {"Logout", [](auto& c) { c.Logout(); }, R"({"t":"logout"})"},
    };
    for (const Case& each : cases) {
        // All cases run on one connection in table order, with Logout last.
        each.Call(Connection());
        const auto sent = Sent();
        if (!each.Sent) {
            EXPECT_TRUE(sent.empty()) << each.Name;
            continue;
        }
        Json expected = Json::parse(each.Sent);
        // Entries leave out t when it is ext; Logout brings its own. Comparing parsed JSON makes
        // the order of keys irrelevant while still telling the number 500 from the text "500".
        if (!expected.contains("t")) expected["t"] = "ext";
        ASSERT_EQ(sent.size(), 1u) << each.Name;
        EXPECT_EQ(sent[0], expected) << each.Name;
    }
}

TEST_F(Requests, ARequestWithoutAConnectionIsDroppedAndTheGameGoesOn) {
    // The attempt made at start is still unanswered here, so these calls find no connection.
    Connection().Spin(100, 9);
    Connection().LeaveRoom();
    Connection().SendPublicMessage("hello");
    EXPECT_TRUE(Sent().empty());
    Connect();
    Connection().Spin(100, 9);
    // One message, not four: what was dropped is not kept and sent again after connecting.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(Requests, TheWebBuildsConnectionIsASecureSocketOnItsOwnPort) {
    EXPECT_FALSE(carrier.Endpoint().Secure);
    EXPECT_EQ(carrier.Endpoint().Port, 444);
    // Constructing a second connection makes it the one that Instance returns, in place of the
    // game's own.
    WebGlSmartFoxServerConnection web(journey->App().Project());
    EXPECT_EQ(BaseServerConnection::Instance(), &web);
    web.Connect();
    // The game's attempt at start was the first, so the web connection's is the second.
    EXPECT_EQ(carrier.Opens(), 2);
    EXPECT_TRUE(carrier.Endpoint().Secure);
    EXPECT_EQ(carrier.Endpoint().Port, 8444);
    EXPECT_EQ(carrier.Endpoint().Host, std::string(AppConfig::SfsProdAddress));
    carrier.Accept();
    journey->Step();
    EXPECT_TRUE(web.IsConnected());
}

}  // namespace
}  // namespace Quimbel
