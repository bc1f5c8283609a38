/*
 * Answers HTTPS requests with one fixed JSON body. The acceptor hands each new socket to a
 * Session, whose steps form a chain: handshake, read, answer, shutdown, each started by the
 * completion handler of the one before. A Session lives through the shared pointer those handlers
 * capture, and borrows the State that the server owns.
 */
#include "tests/support/tls_http_server.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>

#include "tests/support/loopback_acceptor.h"

namespace Quimbel::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

}  // namespace

struct LoopbackTlsServer::State {
    LoopbackAcceptor Loop;
    std::string Body;
    asio::ssl::context Tls{asio::ssl::context::tls_server};
    std::atomic<int> Answered = 0;
};

namespace {

// One connection: the handshake, one request, one answer.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(LoopbackTlsServer::State& state, tcp::socket socket)
        : _state(state), _stream(std::move(socket), state.Tls) {}

    void Start() {
        // After a failed handshake no further step starts, so the last shared pointer goes and the
        // socket closes with the session, uncounted.
        _stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
            if (!error) self->Read();
        });
    }

private:
    void Read() {
        http::async_read(_stream, _buffer, _request,
                         [self = shared_from_this()](ErrorCode error, std::size_t) {
                             if (!error) self->Answer();
                         });
    }
    void Answer() {
        _response.result(http::status::ok);
        _response.set(http::field::content_type, "application/json");
        _response.body() = _state.Body;
        // Derives Content-Length from the body, so the body has to be set first.
        _response.prepare_payload();
        // Counted before the write starts, so a client that already holds its answer is sure to be
        // in the count.
        ++_state.Answered;
        http::async_write(_stream, _response, [self = shared_from_this()](ErrorCode, std::size_t) {
            self->_stream.async_shutdown([self](ErrorCode) {});
        });
    }

    LoopbackTlsServer::State& _state;
    beast::ssl_stream<beast::tcp_stream> _stream;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    http::response<http::string_body> _response;
};

}  // namespace

LoopbackTlsServer::LoopbackTlsServer(const TestCertificate& certificate, std::string body)
    : _state(std::make_unique<State>()) {
    _state->Body = std::move(body);
    UseCertificate(_state->Tls, certificate);
    // Body and certificate are set before this, since a connection may come at once. The handler
    // keeps a raw pointer, hence the Stop in the destructor while the State still exists.
    _state->Loop.Start([state = _state.get()](tcp::socket socket) {
        std::make_shared<Session>(*state, std::move(socket))->Start();
    });
}

LoopbackTlsServer::~LoopbackTlsServer() {
    _state->Loop.Stop();
}

int LoopbackTlsServer::Port() const {
    return _state->Loop.Port();
}

int LoopbackTlsServer::Answered() const {
    return _state->Answered;
}

}  // namespace Quimbel::Testing
