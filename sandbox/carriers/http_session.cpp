// The gateway's HTTP carrier: one request, one reply, on a kept-alive connection.
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "platform/engine/base/log.h"
#include "sandbox/carriers/socket_sessions.h"
#include "sandbox/core/core.h"

namespace Quimbel::Sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// 1 << 20 is 1,048,576 bytes. A request with a longer body ends its read with an error, so the
// connection is shut without a reply.
constexpr std::size_t MaxBody = 1 << 20;
constexpr auto IdleTimeout = std::chrono::seconds(30);
constexpr auto PaceStep = std::chrono::milliseconds(125);  // a paced body goes out in pieces this far apart

// Each handler of a pending operation holds a shared pointer to the session, and nothing else here
// keeps it alive. When a path ends in Shut and starts no further operation, the last pointer goes,
// the socket closes and the destructor gives the place in the session count back.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, std::shared_ptr<Core> core, std::shared_ptr<SocketRegistry> registry)
        : _stream(std::move(socket)),
          _timer(_stream.get_executor()),
          _core(std::move(core)),
          _registry(std::move(registry)) {
        ++_registry->Sessions;
    }
    ~HttpSession() { --_registry->Sessions; }

    void Read() {
        // A parser takes one message only, so each request gets a new one. _buffer is kept between
        // requests, because a read may already have brought in the start of the next one.
        _parser.emplace();
        _parser->body_limit(MaxBody);
        // This also ends an idle kept-alive connection: with no request within 30 seconds the read
        // fails and the handler shuts the socket.
        _stream.expires_after(IdleTimeout);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (error) return self->Shut();
                             self->Handle(self->_parser->release());
                         });
    }

private:
    void Handle(http::request<http::string_body> request) {
        // The 500 is what the client gets if the block below ends before it assigns a reply.
        GatewayReply reply{.Status = 500, .Body = "{}"};
        Log::Contain([&] {
            const auto parsed = ParseGatewayRequest(std::string(request.method_string()), request.target(),
                                                    request.body(), request[http::field::content_type]);
            // Taken after the parsing, so that the lock, which the game server's thread needs too,
            // is held for the logic alone.
            std::lock_guard lock(_core->Lock);
            reply = ContentHost::Serves(request.target()) ? _core->Content->Handle(request.target())
                                                          : _core->Gate->Handle(parsed);
        });
        if (reply.Scripted && reply.Scripted->What == Fault::Kind::Drop) return Shut();
        auto response = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(reply.Status), request.version());
        response->set(http::field::content_type, reply.ContentType);
        response->keep_alive(request.keep_alive());
        response->body() = std::move(reply.Body);
        // Derives Content-Length from the body, so it has to come after the body is set.
        // WritePiece relies on that length as well.
        response->prepare_payload();
        const double delay = reply.Scripted ? reply.Scripted->Seconds : 0;
        const std::int64_t pace = reply.BytesPerSecond;
        _timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(delay)));
        // Without a script the delay is 0 and the timer fires straight away, so prompt and late
        // replies take the same path.
        _timer.async_wait([self = shared_from_this(), response, pace](beast::error_code) {
            // An empty body has no piece to send and goes out whole, whatever the pace.
            if (pace > 0 && !response->body().empty()) return self->WritePaced(response, pace);
            self->Write(response);
        });
    }

    void Write(std::shared_ptr<http::response<http::string_body>> response) {
        http::async_write(_stream, *response,
                          [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                              if (error || !response->keep_alive()) return self->Shut();
                              self->Read();
                          });
    }

    // The head at once, then the body a piece at a time, as a slow line brings it.
    void WritePaced(std::shared_ptr<http::response<http::string_body>> response, std::int64_t pace) {
        // The serializer refers to the response without owning it, so the handler has to hold both
        // until the head is written.
        auto serializer = std::make_shared<http::response_serializer<http::string_body>>(*response);
        http::async_write_header(
            _stream, *serializer,
            [self = shared_from_this(), response, serializer, pace](beast::error_code error, std::size_t) {
                if (error) return self->Shut();
                // At 100,000 bytes a second a piece is 100000 * 125 / 1000 = 12,500 bytes. Under 8
                // bytes a second the division gives 0, and the minimum of 1 keeps the body moving.
                const auto piece =
                    static_cast<std::size_t>(std::max<std::int64_t>(1, pace * PaceStep.count() / 1000));
                self->WritePiece(response, 0, piece);
            });
    }

    // Needs offset below the body's size, or the subtraction would wrap. It starts at 0 with a
    // body that isn't empty and goes on only while next is below the size: 30,000 bytes in pieces
    // of 12,500 go out as 12,500, 12,500 and 5,000.
    void WritePiece(std::shared_ptr<http::response<http::string_body>> response, std::size_t offset,
                    std::size_t piece) {
        const std::string& body = response->body();
        const std::size_t size = std::min(piece, body.size() - offset);
        // Renewed for each piece, so the limit applies to one piece and a long paced body may take
        // more than 30 seconds in all.
        _stream.expires_after(IdleTimeout);
        asio::async_write(
            _stream, asio::buffer(body.data() + offset, size),
            [self = shared_from_this(), response, offset, piece, size](beast::error_code error, std::size_t) {
                if (error) return self->Shut();
                const std::size_t next = offset + size;
                if (next >= response->body().size()) {
                    if (!response->keep_alive()) return self->Shut();
                    return self->Read();
                }
                self->_timer.expires_after(PaceStep);
                self->_timer.async_wait([self, response, next, piece](beast::error_code) {
                    self->WritePiece(response, next, piece);
                });
            });
    }

    void Shut() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    }

    beast::tcp_stream _stream;
    asio::steady_timer _timer;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::shared_ptr<Core> _core;
    std::shared_ptr<SocketRegistry> _registry;
};

}  // namespace

void StartHttpSession(tcp::socket socket, std::shared_ptr<Core> core,
                      std::shared_ptr<SocketRegistry> registry) {
    // The shared pointer must exist before Read runs, since Read calls shared_from_this.
    std::make_shared<HttpSession>(std::move(socket), std::move(core), std::move(registry))->Read();
}

}  // namespace Quimbel::Sandbox
