#pragma once

#include <memory>

namespace Quimbel::Sandbox {

struct Core;

// The two servers on real sockets: the game server over WebSocket and the gateway over HTTP, each on
// a free loopback port and a thread of its own.
class SocketServers {
public:
    struct Ports {
        int Gateway = 0;
        int GameServer = 0;
    };

    explicit SocketServers(std::shared_ptr<Core> core);
    ~SocketServers();
    SocketServers(const SocketServers&) = delete;
    SocketServers& operator=(const SocketServers&) = delete;

    Ports Start();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Quimbel::Sandbox
