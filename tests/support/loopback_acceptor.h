#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <functional>
#include <thread>

#include "tests/support/websocket_server.h"

namespace Quimbel::Testing {

// Accepts connections on a free loopback port and hands each socket over, on a thread of its own.
// The test servers keep it as their first member, so that its context outlives their sockets, and
// stop it first in their destructors, so that no handler runs while they go.
class LoopbackAcceptor {
public:
    using Accepted = std::function<void(boost::asio::ip::tcp::socket)>;

    LoopbackAcceptor();
    ~LoopbackAcceptor() { Stop(); }
    LoopbackAcceptor(const LoopbackAcceptor&) = delete;
    LoopbackAcceptor& operator=(const LoopbackAcceptor&) = delete;

    // Begins accepting and starts the thread.
    void Start(Accepted accepted);
    void Stop();

    boost::asio::io_context& Io() { return _io; }
    int Port() const;

private:
    void Accept();

    boost::asio::io_context _io{1};
    boost::asio::ip::tcp::acceptor _acceptor{_io};
    Accepted _accepted;
    std::thread _thread;
};

// A server-side TLS context that presents `certificate`.
void UseCertificate(boost::asio::ssl::context& tls, const TestCertificate& certificate);

}  // namespace Quimbel::Testing
