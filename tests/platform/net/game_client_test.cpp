/*
 * These tests run the game client over real sockets against a server on loopback, covering
 * connection, login, room state, bad messages and shutdown. Open points the host name at the
 * server's port, creates the client, records its events and starts connecting. Events reach
 * listeners only while ProcessEvents runs on the test's thread, which Await does in a loop until
 * the wanted type appears. The server works on its own thread, so its counters and messages may
 * lag and are waited for with a time limit.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "platform/engine/base/json_text.h"
#include "platform/net/gameserver/game_client.h"
#include "platform/net/gameserver/game_network.h"
#include "tests/support/fault_guard.h"
#include "tests/support/websocket_server.h"
#include "tests/test_support.h"

namespace Quimbel::Net {
namespace {

using Testing::LoopbackWebSocketServer;
using Json = nlohmann::json;

constexpr const char* Host = "play.lumora.invalid";

// A client over a real socket to a server on loopback; it drains the client's queue as a frame would.
class GameClientTest : public ::testing::Test {
protected:
    void TearDown() override { Testing::CheckFaults(); }

    void Open(LoopbackWebSocketServer& server, bool secure = false, float timeout = 5) {
        // The name cannot be resolved, so the mapping to the loopback port has to be in place
        // before Connect.
        network.MapHost(Host, server.Port());
        client = std::make_unique<GameClient>(network);
        // The loop subscribes to each event type by number and relies on UnreadableMessage being
        // the last one; a type placed after it would not be recorded.
        for (int type = 0; type <= static_cast<int>(GameEventType::UnreadableMessage); ++type) {
            client->AddEventListener(static_cast<GameEventType>(type), [this](const GameEvent& event) {
                events.push_back(event);
                // Records the client's state as a listener sees it during dispatch, which can
                // differ from the state once the drain is over. The tests clear events but not
                // this list, so the two do not stay aligned by index and only the last entry is
                // read.
                flagsAtDispatch.emplace_back(client->IsConnected(), client->IsConnecting());
            });
        }
        client->Connect(
            {.Host = Host, .Port = 444, .Zone = "slotZ", .Secure = secure, .ConnectTimeoutSeconds = timeout});
    }

    // Drains until an event of the type has been handed over; bounded in real time.
    const GameEvent& Await(GameEventType type, float seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        for (std::size_t seen = 0;;) {
            client->ProcessEvents();
            for (; seen < events.size(); ++seen) {
                if (events[seen].Type == type) return events[seen];
            }
            if (std::chrono::steady_clock::now() > end) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        throw std::runtime_error("No event of the awaited type came");
    }
    Json Received(LoopbackWebSocketServer& server) {
        const auto text = server.Next();
        if (!text) throw std::runtime_error("The server received nothing");
        return Json::parse(*text);
    }

    GameNetwork network;
    // Declared after the network it was built with, so the client is destroyed first.
    std::unique_ptr<GameClient> client;
    std::vector<GameEvent> events;
    std::vector<std::pair<bool, bool>> flagsAtDispatch;
};

TEST_F(GameClientTest, ConnectsLogsInJoinsFollowsTheRoomAndLosesTheConnection) {
    LoopbackWebSocketServer server;
    Open(server);
    EXPECT_TRUE(client->IsConnecting());
    EXPECT_TRUE(Await(GameEventType::Connection).Success);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_FALSE(client->IsConnecting());

    client->Login("cms-1", "0123abcd", "slotZ",
                  ParamObject().PutText("version", "v").PutInt("cv", 11).PutBool("force", false));
    // Parsed values are compared, so the order of keys in the sent text does not matter.
    const Json login = Received(server);
    EXPECT_EQ(login, Json::parse(R"({"t":"login","zone":"slotZ","user":"cms-1","password":"0123abcd",
                                    "params":{"version":"v","cv":11,"force":false}})"));

    // The price is written as 4.50 on purpose: a reply that went through a floating-point number
    // would be dumped as 4.5, and the text comparison below would catch it.
    server.Send(R"({"t":"ext","cmd":"login","params":{"$class":"a.b.LoginResponse","price":4.50,"id":7}})");
    const GameEvent& reply = Await(GameEventType::ExtensionResponse);
    EXPECT_EQ(reply.Command, "login");
    ASSERT_TRUE(reply.Params);
    EXPECT_EQ(JsonText::Dump(*reply.Params),
              R"({"$class":"a.b.LoginResponse","price":4.50,"id":7})");  // as sent

    // The last argument is the room's id, which travels beside the params and not within them.
    client->SendExtensionRequest("qaj", ParamObject().PutText("0", "Treasure").PutLong("1", 100), 3);
    EXPECT_EQ(Received(server),
              Json::parse(R"({"t":"ext","cmd":"qaj","params":{"0":"Treasure","1":100},"room":3})"));

    // Each event finds the rooms and users already as it describes them.
    std::vector<std::string> seen;
    // These listeners look at the client's rooms from inside the dispatch. The server sends its
    // messages in one go, so several may be waiting in a single drain, and the state must still
    // advance one event at a time.
    client->AddEventListener(GameEventType::RoomJoin, [&](const GameEvent& event) {
        seen.push_back(client->LastJoinedRoom() == event.Room ? "joined" : "stale");
        seen.push_back(std::to_string(event.Room->UserList().size()) + " users");
    });
    client->AddEventListener(GameEventType::UserEnterRoom, [&](const GameEvent& event) {
        seen.push_back(event.Room->GetUserById(9) && client->GetUserById(9) ? "entered" : "missing");
    });
    client->AddEventListener(GameEventType::RoomVariablesUpdate, [&](const GameEvent& event) {
        seen.push_back(event.Room->GetVariable("p")->GetText());
    });
    client->AddEventListener(GameEventType::UserExitRoom, [&](const GameEvent& event) {
        seen.push_back(event.Room->GetUserById(9) || client->GetUserById(9) ? "still there" : "gone");
    });
    server.Send(
        R"({"t":"roomJoin","room":{"id":3,"name":"Treasure","groupId":"slots","vars":{"p":"3,30","JackPot":125000},
                   "users":[{"id":7,"name":"me","playerId":1,"vars":{}}]}})");
    server.Send(
        R"({"t":"userEnter","room":3,"user":{"id":9,"name":"ana","playerId":2,"vars":{"isChatBanned":true}}})");
    server.Send(R"({"t":"roomVars","room":3,"vars":{"p":"4,30"},"changed":["p"]})");
    server.Send(R"({"t":"pubmsg","room":3,"sender":{"id":9,"name":"ana","playerId":2},"text":"Nudge_2"})");
    server.Send(R"({"t":"userExit","room":3,"user":9})");
    // The public message follows the join, the entry and the variable update, so once it is here
    // those have been dispatched as well.
    EXPECT_EQ(Await(GameEventType::PublicMessage).Message, "Nudge_2");
    Await(GameEventType::UserExitRoom);
    // The join reports one user although ana's entry may already be queued. She is found when her
    // entry is told and is gone from both the room and the client when her exit is.
    EXPECT_EQ(seen, (std::vector<std::string>{"joined", "1 users", "entered", "4,30", "gone"}));
    // The update carried only p, so JackPot keeps the value from the join: variables are merged,
    // not replaced as a set.
    EXPECT_EQ(client->GetRoomById(3)->GetVariable("JackPot")->GetInt(), 125000);

    // The server names its reason before it drops the connection, and the client keeps it for the
    // loss event. The drop at the end of this test comes without such a message and is reported as
    // unknown.
    server.Send(R"({"t":"disconnect","reason":"kick"})");
    server.Drop();
    EXPECT_EQ(Await(GameEventType::ConnectionLost).Reason, "kick");
    EXPECT_EQ(flagsAtDispatch.back(), std::make_pair(false, false));
    EXPECT_EQ(client->GetRoomById(3), nullptr);

    // A client made afresh connects again, as the connection does after a loss.
    events.clear();
    Open(server);
    EXPECT_TRUE(Await(GameEventType::Connection).Success);
    // The client may hear its upgrade before the server's thread has counted it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.Upgraded() < 2 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(server.Upgraded(), 2);
    server.Drop();
    EXPECT_EQ(Await(GameEventType::ConnectionLost).Reason, "unknown");
}

TEST_F(GameClientTest, AConnectThatIsNeverAnsweredTimesOut) {
    // The server never answers the upgrade, so only the client's own limit of 0.3 seconds can end
    // the attempt.
    LoopbackWebSocketServer server({.Handshake = false});
    Open(server, false, 0.3f);
    const GameEvent& result = Await(GameEventType::Connection);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, "timed out");
    EXPECT_EQ(flagsAtDispatch.back(), std::make_pair(false, false));
    client->Login("cms-1", "digest", "slotZ", {});  // dropped, not sent
    // A short wait is enough to show that nothing arrived; a message that did arrive would be
    // returned here.
    EXPECT_EQ(server.Next(0.05f), std::nullopt);
}

TEST_F(GameClientTest, AHostUnderInvalidFailsWithoutAskingAnyResolver) {
    // Open is not used because it would map the host. Unmapped, the name falls under the reserved
    // invalid domain, and the attempt has to fail within the two seconds allowed below.
    client = std::make_unique<GameClient>(network);
    std::optional<GameEvent> result;
    client->AddEventListener(GameEventType::Connection, [&](const GameEvent& event) { result = event; });
    client->Connect({.Host = Host, .Port = 444, .Zone = "slotZ"});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!result && std::chrono::steady_clock::now() < end) client->ProcessEvents();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_FALSE(client->IsConnecting());
}

TEST_F(GameClientTest, ASecurePeerMustProveItsName) {
    struct Case {
        const char* name;
        std::string certifiedName;
        bool trusted;
        bool connects;
    };
    // Trust in the certificate and a matching name are both needed; the first two cases each lack
    // one of them.
    for (const Case& check : {Case{"self-signed, untrusted", Host, false, false},
                              Case{"trusted, for another name", "other.lumora.invalid", true, false},
                              Case{"trusted, for this name", Host, true, true}}) {
        SCOPED_TRACE(check.name);
        Testing::ScratchFolder own;
        const auto certificate = Testing::TestCertificate::Make(own.Path(), check.certifiedName);
        LoopbackWebSocketServer server({.Secure = true, .Certificate = certificate});
        // A new network forgets the certificates trusted and the hosts mapped in the round before.
        // No client exists at this point, since each round ends by destroying its own.
        network = GameNetwork();
        if (check.trusted) network.TrustCertificates(certificate.CertificateFile.string());
        events.clear();
        Open(server, true);
        EXPECT_EQ(Await(GameEventType::Connection).Success, check.connects);
        // The server counts its upgrade on its own thread, which may be a moment behind the client.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (check.connects && server.Upgraded() == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A refused server must count no upgrade at all: the client has to give up during the TLS
        // handshake, before it sends its request.
        EXPECT_EQ(server.Upgraded(), check.connects ? 1 : 0);
        client.reset();
    }
}

TEST_F(GameClientTest, AMessageTooLargeTooDeepOrUnreadableCostsOnlyItself) {
    LoopbackWebSocketServer server;
    Open(server);
    ASSERT_TRUE(Await(GameEventType::Connection).Success);
    // The 33 nested arrays sit inside the message object, which makes 34 levels in all. The
    // brackets are balanced, so depth is the only thing wrong with the text.
    const std::string deep = std::string(33, '[') + std::string(33, ']');
    // The wrapper adds 33 bytes to the filler, so a filler of 1048576 bytes makes a message of
    // 1048609, just past the bound.
    const auto sized = [](std::size_t bytes) {
        return R"({"t":"ext","cmd":"x","params":")" + std::string(bytes, 'a') + R"("})";
    };
    const std::vector<std::string> bad{
        sized(1 << 20),   // just over the bound
        sized(20 << 20),  // far over it: drained, never held whole
        "{\"t\":\"ext\",\"cmd\":\"x\",\"params\":" + deep + "}",
        R"({"t":"ext","cmd":)",
        R"({"t":"ext","cmd":"\ud800"})",
        "{\"t\":\"ext\",\"cmd\":\"\xff\xfe\"}",  // raw bytes that are not UTF-8
        R"({"t":"novel"})",
        R"([1,2])"};
    for (const std::string& text : bad) server.Send(text);
    // Messages arrive in order, so once this valid one is dispatched all the bad ones have been
    // dealt with and their warnings can be counted.
    server.Send(R"({"t":"ext","cmd":"after"})");
    // The wait is longer than usual because more than 20 megabytes have to pass through the socket
    // first.
    const GameEvent& after = Await(GameEventType::ExtensionResponse, 20);
    EXPECT_EQ(after.Command, "after");
    EXPECT_EQ(after.Params, nullptr);
    std::vector<std::string> warnings;
    for (const GameEvent& event : events) {
        if (event.Type == GameEventType::WarningMessage) warnings.push_back(event.Message);
    }
    ASSERT_EQ(warnings.size(), bad.size());
    EXPECT_EQ(warnings[0], "Dropped a message from the server: larger than 1048576 bytes");
    EXPECT_EQ(warnings[1], warnings[0]);
    // Every one that could not be read is also told as lost, so that a reply waited for is not
    // waited for in vain; a message of a type unknown here was read.
    std::vector<std::string> lost;
    for (const GameEvent& event : events)
        if (event.Type == GameEventType::UnreadableMessage) lost.push_back(event.Message);
    // Eight bad messages give eight warnings but seven losses: the one of type novel could be read
    // and is merely unknown. The array in the last entry is valid JSON, but it has no type and so
    // counts as lost.
    ASSERT_EQ(lost.size(), bad.size() - 1);
    EXPECT_EQ(lost[0], "larger than 1048576 bytes");
    EXPECT_EQ(lost.back(), "no type");
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(GameClientTest, DestroyingAClientReturnsAtOnceWhateverThePeerDoes) {
    struct Case {
        const char* name;
        LoopbackWebSocketServer::Options server;
    };
    // The first peer leaves the client waiting for its upgrade; the second completes the upgrade
    // but never reads, so it cannot respond to a close. Neither may hold up the destructor.
    for (const Case& check : {Case{"still connecting", {.Handshake = false}},
                              Case{"connected to a peer that never answers the close", {.Reads = false}}}) {
        SCOPED_TRACE(check.name);
        LoopbackWebSocketServer server(check.server);
        events.clear();
        Open(server);
        // Without a handshake no Connection event is due yet, and waiting for one would defeat the
        // purpose of the case.
        if (check.server.Handshake) {
            ASSERT_TRUE(Await(GameEventType::Connection).Success);
        }
        const auto start = std::chrono::steady_clock::now();
        client.reset();
        // The connect timeout is 5 seconds, so a destructor that waited for the attempt to end
        // would far exceed this bound.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    }
}

TEST_F(GameClientTest, ADisconnectInsideTheDrainDropsTheRestOfIt) {
    LoopbackWebSocketServer server;
    Open(server);
    ASSERT_TRUE(Await(GameEventType::Connection).Success);
    // This listener disconnects while the drain is still running, with the second message possibly
    // next in the same batch. That message must not be delivered, although it had already arrived.
    client->AddEventListener(GameEventType::ExtensionResponse, [this](const GameEvent& event) {
        if (event.Command == "first") client->Disconnect();
    });
    server.Send(R"({"t":"ext","cmd":"first"})");
    server.Send(R"({"t":"ext","cmd":"second"})");
    // Both are sent before the drain that finds the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A disconnect asked for by the program is also told as a loss of connection, set apart by its
    // reason.
    EXPECT_EQ(Await(GameEventType::ConnectionLost).Reason, "manual");
    for (const GameEvent& event : events) EXPECT_NE(event.Command, "second");
}

}  // namespace
}  // namespace Quimbel::Net
