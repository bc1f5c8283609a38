// The sandbox over real sockets on loopback: a WebSocket session and an HTTP call.
#include <sys/socket.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>

#include "tests/sandbox/sandbox_fixture.h"

namespace Quimbel::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// A blocking read that gives up after five seconds, so that a silent server fails the test instead
// of hanging it.
void BoundReads(tcp::socket& socket) {
    timeval limit{.tv_sec = 5, .tv_usec = 0};
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

class SocketServersTest : public SandboxTest {
protected:
    // The base class has already opened the sandbox, so it can be started here. Restart() and
    // EditMachines() would put an unstarted sandbox in its place and leave _ports out of date, so
    // these tests call neither.
    SocketServersTest() { _ports = Box().Start(ContentFolder() / "sandbox"); }
    // Stops the servers while the sandbox still exists; the base class destroys it afterwards.
    ~SocketServersTest() override { Box().Stop(); }

    // Opens a new connection for each call and speaks HTTP/1.1, the 11 below. The target is sent
    // as given, so the caller encodes it. A failed connect or read throws, which fails the test.
    http::response<http::string_body> HttpGet(const std::string& target) {
        tcp::socket socket(_context);
        socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(_ports.Gateway)});
        BoundReads(socket);
        http::request<http::string_body> request(http::verb::get, target, 11);
        // The socket goes to loopback, so the host name the sandbox answers to is given only in
        // this header.
        request.set(http::field::host, Box().AnsweredHosts().Gateway);
        http::write(socket, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return response;
    }

    asio::io_context _context;
    Sandbox::Sandbox::Ports _ports;
};

TEST_F(SocketServersTest, TheGatewayAnswersOverHttp) {
    const auto device = "socket-device";
    const auto response =
        HttpGet("/login?id=" + std::string(device) + "&login_type=guest&token=" + GuestToken(device));
    ASSERT_EQ(response.result_int(), 200u);
    EXPECT_EQ(response[http::field::content_type], "application/json");
    EXPECT_FALSE(json::parse(response.body())["customer_id"].get<std::string>().empty());
    EXPECT_EQ(HttpGet("/nowhere").result_int(), 404u);
}

TEST_F(SocketServersTest, TheContentHostAnswersOnTheGatewaysPort) {
    const auto catalogue = HttpGet("/bundles/catalogue.json");
    ASSERT_EQ(catalogue.result_int(), 200u);
    const json bundles = json::parse(catalogue.body())["bundles"];
    ASSERT_FALSE(bundles.empty());
    // Bundles are objects, so the search compares the address of each with the wanted name.
    const auto cove =
        std::ranges::find(bundles, json("MachineTreasureCove"), [](const json& b) { return b["address"]; });
    ASSERT_NE(cove, bundles.end());
    const std::string url = (*cove)["files"][0]["url"];
    // The catalogue gives a full address; only the part from /bundles/ on is used as the target,
    // since the connection is to loopback.
    const auto file = HttpGet(url.substr(url.find("/bundles/")));
    EXPECT_EQ(file.result_int(), 200u);
    // The size promised in the catalogue has to match the bytes served.
    EXPECT_EQ(static_cast<std::int64_t>(file.body().size()),
              (*cove)["files"][0]["bytes"].get<std::int64_t>());
    EXPECT_EQ(HttpGet("/bundles/pictures/banner_vip_club.png").result_int(), 200u);
    // Beast sends the target unchanged, so the ".." really reaches the server, which has to answer
    // 404 by itself.
    for (const char* outside :
         {"/bundles/pictures/../sandbox/promotions.json", "/bundles/MachineTreasureCove/../x"})
        EXPECT_EQ(HttpGet(outside).result_int(), 404u) << outside;
}

TEST_F(SocketServersTest, APacedFileComesInPiecesOverTime) {
    // A rate in bytes per second, as the time check at the end of the test shows. It is set before
    // the catalogue is fetched.
    Box().PaceContent(16000);
    const json bundles = json::parse(HttpGet("/bundles/catalogue.json").body())["bundles"];
    const json& file = bundles.at(0)["files"].at(0);
    const std::string url = file["url"];
    tcp::socket socket(_context);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(_ports.Gateway)});
    BoundReads(socket);
    http::request<http::string_body> request(http::verb::get, url.substr(url.find("/bundles/")), 11);
    request.set(http::field::host, Box().AnsweredHosts().Content);
    const auto started = std::chrono::steady_clock::now();
    http::write(socket, request);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // The header is read apart from the body so that the loop below can count the reads that bring
    // the body in.
    http::read_header(socket, buffer, parser);
    int pieces = 0;
    while (!parser.is_done()) {
        http::read_some(socket, buffer, parser);
        ++pieces;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto bytes = file["bytes"].get<std::int64_t>();
    EXPECT_EQ(static_cast<std::int64_t>(parser.get().body().size()), bytes);
    EXPECT_GE(pieces, 2);
    // The least time allowed is 80 percent of the ideal time less 0.125 seconds. For 32000 bytes
    // that is 0.8 * (2 - 0.125) = 1.5 seconds. A file of 2000 bytes or fewer makes the bound zero
    // or negative, and then only the count of pieces tests the pacing.
    EXPECT_GT(seconds, 0.8 * (static_cast<double>(bytes) / 16000 - 0.125));
}

TEST_F(SocketServersTest, APlayerConnectsLogsInJoinsSpinsAndCloses) {
    // This login goes through the in-memory client, and the socket session below can use it
    // because both reach the same sandbox.
    const auto login = GuestLogin("socket-device");
    beast::websocket::stream<tcp::socket> ws(_context);
    ws.next_layer().connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(_ports.GameServer)});
    BoundReads(ws.next_layer());
    ws.handshake(Box().AnsweredHosts().GameServer.front(), "/");
    ws.text(true);
    // The buffer only points at the dumped text, a temporary. That works because the blocking
    // write ends before the statement does.
    auto send = [&](const json& message) { ws.write(asio::buffer(message.dump())); };
    // Takes exactly one message per call, in order of arrival. The expectations below therefore
    // fix the order too: one extra message would shift those after it.
    auto next = [&] {
        beast::flat_buffer buffer;
        ws.read(buffer);
        const auto message = json::parse(beast::buffers_to_string(buffer.data()));
        return message["t"] == "ext" ? message["cmd"].get<std::string>() : message["t"].get<std::string>();
    };
    send(LoginMessage(login));
    EXPECT_EQ(next(), "login");
    EXPECT_EQ(next(), "rBets");
    send(Ext("qaj", {{"0", "LuckyFruits"}, {"1", 100}}));
    EXPECT_EQ(next(), "roomJoin");
    EXPECT_EQ(next(), "us");
    EXPECT_EQ(next(), "sstruct");
    // Set before the spin is asked for, so that its outcome is already waiting.
    Box().ScriptSpin({.Win = 1000});
    send(Ext("ss", {{"0", 100}, {"1", 20}}));
    std::string kind;
    // Gives up after ten messages; the check below then shows the kind of the last one.
    for (int i = 0; i < 10 && kind != "sr"; ++i) kind = next();  // the computer players may spin in between
    EXPECT_EQ(kind, "sr");
    ws.close(beast::websocket::close_code::normal);
}

}  // namespace
}  // namespace Quimbel::Testing
