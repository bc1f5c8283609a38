#include "tests/support/tls_http_server.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <thread>

namespace Quimbel::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

}  // namespace

struct LoopbackTlsServer::State {
    std::string Body;
    asio::io_context Io{1};
    asio::ssl::context Tls{asio::ssl::context::tls_server};
    tcp::acceptor Acceptor{Io};
    std::atomic<int> Answered = 0;
    std::thread Thread;

    void Accept();
};

namespace {

// One connection: the handshake, one request, one answer.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(LoopbackTlsServer::State& state, tcp::socket socket)
        : _state(state), _stream(std::move(socket), state.Tls) {}

    void Start() {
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
        _response.prepare_payload();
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

void LoopbackTlsServer::State::Accept() {
    Acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
        if (error) return;
        std::make_shared<Session>(*this, std::move(socket))->Start();
        Accept();
    });
}

LoopbackTlsServer::LoopbackTlsServer(const TestCertificate& certificate, std::string body)
    : _state(std::make_unique<State>()) {
    _state->Body = std::move(body);
    _state->Tls.use_certificate_chain_file(certificate.CertificateFile.string());
    _state->Tls.use_private_key_file(certificate.KeyFile.string(), asio::ssl::context::pem);
    const tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
    _state->Acceptor.open(loopback.protocol());
    _state->Acceptor.set_option(tcp::acceptor::reuse_address(true));
    _state->Acceptor.bind(loopback);
    _state->Acceptor.listen();
    _state->Accept();
    _state->Thread = std::thread([state = _state.get()] { state->Io.run(); });
}

LoopbackTlsServer::~LoopbackTlsServer() {
    _state->Io.stop();
    _state->Thread.join();
}

int LoopbackTlsServer::Port() const {
    return _state->Acceptor.local_endpoint().port();
}

int LoopbackTlsServer::Answered() const {
    return _state->Answered;
}

}  // namespace Quimbel::Testing
