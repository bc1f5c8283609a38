#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sandbox/game/game_server.h"

namespace Quimbel::Sandbox {

struct Core;

constexpr int MaxSessions = 64;

// A WebSocket connection as the game server sees it. Send and Close hand over to the socket's thread.
class SocketPeer : public Peer {
public:
    std::function<void(std::string)> Queue;
    std::function<void()> Finish;
    bool Dead = false;  // the servers have stopped; guarded by the core's lock like the game server

    void Send(std::string text) override {
        if (!Dead) Queue(std::move(text));
    }
    void Close() override {
        if (!Dead) Finish();
    }
};

// The open sessions of both servers. Peers is guarded by the core's lock.
struct SocketRegistry {
    std::atomic<int> Sessions{0};
    std::map<int, std::shared_ptr<SocketPeer>> Peers;
};

using SessionStarter = void (*)(boost::asio::ip::tcp::socket, std::shared_ptr<Core>,
                                std::shared_ptr<SocketRegistry>);
void StartWebSocketSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<Core> core,
                           std::shared_ptr<SocketRegistry> registry);
void StartHttpSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<Core> core,
                      std::shared_ptr<SocketRegistry> registry);

}  // namespace Quimbel::Sandbox
