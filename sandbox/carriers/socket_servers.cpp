/*
 * Runs the game server and the gateway on loopback sockets, each with its own io_context and
 * thread. Start opens the acceptors, queues the first accepts and the first tick, and then
 * launches the threads; each accept hands its socket to a session starter and queues the next
 * accept. Both threads reach the same Core, so game logic runs under its lock. Stop joins the
 * threads before it touches the registered peers.
 */
#include "sandbox/carriers/socket_servers.h"

#include <boost/asio.hpp>

#include <thread>

#include "platform/engine/base/log.h"
#include "sandbox/carriers/socket_sessions.h"
#include "sandbox/core/core.h"

namespace Quimbel::Sandbox {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct SocketServers::Impl {
    std::shared_ptr<Core> Shared;
    std::shared_ptr<SocketRegistry> Registry = std::make_shared<SocketRegistry>();
    asio::io_context GameContext{1}, GatewayContext{1};
    std::optional<tcp::acceptor> GameAcceptor, GatewayAcceptor;
    std::optional<asio::steady_timer> Ticker;
    std::thread GameThread, GatewayThread;
    bool Running = false;

    void Accept(tcp::acceptor& acceptor, SessionStarter start) {
        acceptor.async_accept([this, &acceptor, start](boost::system::error_code error, tcp::socket socket) {
            if (error) return;
            // Past the bound a new connection is closed at once.
            if (Registry->Sessions.load() < MaxSessions) start(std::move(socket), Shared, Registry);
            Accept(acceptor, start);
        });
    }

    void Tick() {
        // Set again only after a tick has finished, so ticks come 50 milliseconds plus the tick's
        // own time apart and never overlap on this timer.
        Ticker->expires_after(std::chrono::milliseconds(50));
        Ticker->async_wait([this](boost::system::error_code error) {
            if (error) return;
            Log::Contain([&] {
                std::lock_guard lock(Shared->Lock);
                Shared->Game->Tick();
            });
            Tick();
        });
    }
};

namespace {

tcp::acceptor Listen(asio::io_context& context) {
    // Port 0 has the system pick a free port, which Start reads back from local_endpoint.
    tcp::acceptor acceptor(context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor;
}

}  // namespace

SocketServers::SocketServers(std::shared_ptr<Core> core) : _impl(std::make_unique<Impl>()) {
    _impl->Shared = std::move(core);
}

SocketServers::~SocketServers() {
    Stop();
}

SocketServers::Ports SocketServers::Start() {
    auto& impl = *_impl;
    // A second Start opens nothing and returns the ports already in use.
    if (impl.Running) {
        return {impl.GatewayAcceptor->local_endpoint().port(), impl.GameAcceptor->local_endpoint().port()};
    }
    impl.GameAcceptor.emplace(Listen(impl.GameContext));
    impl.GatewayAcceptor.emplace(Listen(impl.GatewayContext));
    impl.Ticker.emplace(impl.GameContext);
    // A context that was stopped returns from run at once until it is restarted, so a Start after
    // a Stop needs this.
    impl.GameContext.restart();
    impl.GatewayContext.restart();
    impl.Accept(*impl.GameAcceptor, StartWebSocketSession);
    impl.Accept(*impl.GatewayAcceptor, StartHttpSession);
    impl.Tick();
    // The accepts and the tick are queued by now; a context without work would let run return and
    // end the thread.
    impl.GameThread = std::thread([&impl] { impl.GameContext.run(); });
    impl.GatewayThread = std::thread([&impl] { impl.GatewayContext.run(); });
    impl.Running = true;
    return {impl.GatewayAcceptor->local_endpoint().port(), impl.GameAcceptor->local_endpoint().port()};
}

void SocketServers::Stop() {
    auto& impl = *_impl;
    if (!impl.Running) return;
    impl.GameContext.stop();
    impl.GatewayContext.stop();
    impl.GameThread.join();
    impl.GatewayThread.join();
    impl.Running = false;
    // No socket thread runs now: let the game server forget the connections before they go.
    std::lock_guard lock(impl.Shared->Lock);
    for (const auto& [id, peer] : impl.Registry->Peers) {
        // Set before Closed, so anything the game still sends to this peer is discarded instead of
        // being posted to a stopped context.
        peer->Dead = true;
        impl.Shared->Game->Closed(id);
    }
    impl.Registry->Peers.clear();
}

}  // namespace Quimbel::Sandbox
