#pragma once

#include <memory>
#include <string>

#include "tests/support/websocket_server.h"

namespace Quimbel::Testing {

// An HTTPS server on a free loopback port, on a thread of its own, that answers every request with
// `body` under the given certificate. It counts the requests that got through the TLS handshake.
class LoopbackTlsServer {
public:
    LoopbackTlsServer(const TestCertificate& certificate, std::string body);
    ~LoopbackTlsServer();
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    int Port() const;
    int Answered() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace Quimbel::Testing
