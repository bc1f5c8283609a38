#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <future>
#include <limits>
#include <thread>

#include "platform/net/gameserver/background_reaper.h"
#include "platform/net/gameserver/game_network.h"

namespace Quimbel::Net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// A message is read in pieces of this size, so that one over the endpoint's bound is drained and
// dropped without ever being held whole.
constexpr std::size_t ReadPiece = 64 << 10;

bool IsReservedInvalid(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!host.empty() && host.back() == '.') host.pop_back();
    // Names under .invalid never resolve; asking a resolver about them would only send traffic out.
    return host == "invalid" || host.ends_with(".invalid");
}

class Link {
public:
    virtual ~Link() = default;
    virtual void Start() = 0;
    virtual void Write(std::string text) = 0;
    virtual void Shut() = 0;
};

// The socket work of one connection, all of it on the transport's thread.
template <bool Secure>
class Session final : public Link, public std::enable_shared_from_this<Session<Secure>> {
    using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

public:
    Session(asio::io_context& io, GameServerEndpoint endpoint, GameServerTransport::Handlers handlers)
        : _endpoint(std::move(endpoint)),
          _handlers(std::move(handlers)),
          _tls(MakeTls(_endpoint)),
          _resolver(io),
          _timer(io),
          _ws(MakeStream(io, _tls)) {}

    void Start() override {
        const std::string& address = _endpoint.Address.empty() ? _endpoint.Host : _endpoint.Address;
        if (IsReservedInvalid(address)) return Fail({}, "host not found");
        const auto timeout = std::chrono::duration<float>(std::max(_endpoint.ConnectTimeoutSeconds, 0.01f));
        _timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeout));
        _timer.async_wait([self = Self()](ErrorCode error) {
            if (!error && !self->_opened) self->TimeOut();
        });
        _resolver.async_resolve(address, std::to_string(_endpoint.Port),
                                [self = Self()](ErrorCode error, tcp::resolver::results_type found) {
                                    if (error) return self->Fail(error);
                                    self->Reach(found);
                                });
    }

    void Write(std::string text) override {
        if (_shut) return;
        _outbox.push_back(std::move(text));
        if (_opened && _outbox.size() == 1) WriteNext();
    }

    void Shut() override {
        if (_shut) return;
        _shut = true;
        if (!_opened) {
            _timer.cancel();
            _resolver.cancel();
            beast::get_lowest_layer(_ws).close();
        } else if (_outbox.empty()) {
            CloseHandshake();
        }
    }

private:
    std::shared_ptr<Session> Self() { return this->shared_from_this(); }

    static std::unique_ptr<asio::ssl::context> MakeTls(const GameServerEndpoint& endpoint) {
        if constexpr (!Secure) {
            return nullptr;
        } else {
            auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
            ErrorCode ignored;
            tls->set_default_verify_paths(ignored);
            if (!endpoint.TrustedCertificates.empty())
                tls->load_verify_file(endpoint.TrustedCertificates, ignored);
            tls->set_verify_mode(asio::ssl::verify_peer);
            return tls;
        }
    }
    static Stream MakeStream(asio::io_context& io, const std::unique_ptr<asio::ssl::context>& tls) {
        if constexpr (Secure) {
            return Stream(io, *tls);
        } else {
            return Stream(io);
        }
    }

    void TimeOut() {
        _timedOut = true;
        _resolver.cancel();
        beast::get_lowest_layer(_ws).close();
    }

    void Reach(const tcp::resolver::results_type& found) {
        beast::get_lowest_layer(_ws).async_connect(found,
                                                   [self = Self()](ErrorCode error, const tcp::endpoint&) {
                                                       if (error) return self->Fail(error);
                                                       if constexpr (Secure) {
                                                           self->SecureChannel();
                                                       } else {
                                                           self->Upgrade();
                                                       }
                                                   });
    }

    void SecureChannel() {
        auto& tls = _ws.next_layer();
        // The name the peer must prove: the host asked for, even when the socket goes to loopback.
        SSL_set_tlsext_host_name(tls.native_handle(), _endpoint.Host.c_str());
        tls.set_verify_callback(asio::ssl::host_name_verification(_endpoint.Host));
        tls.async_handshake(asio::ssl::stream_base::client, [self = Self()](ErrorCode error) {
            if (error) return self->Fail(error);
            self->Upgrade();
        });
    }

    void Upgrade() {
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(std::max(_endpoint.ConnectTimeoutSeconds, 0.01f)));
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        // Our reader bounds a message; the stream's own bound would close the socket instead.
        _ws.read_message_max(std::numeric_limits<std::uint64_t>::max());
        // Binary frames: the stream checks the UTF-8 of a text frame and closes the socket on a bad
        // byte, where the reader drops only that message.
        _ws.binary(true);
        const std::string host = _endpoint.Host + ":" + std::to_string(_endpoint.Port);
        _ws.async_handshake(host, "/", [self = Self()](ErrorCode error) {
            if (error) return self->Fail(error);
            self->Opened();
        });
    }

    void Opened() {
        if (_shut) return Fail({}, "closed while opening");
        _opened = true;
        _timer.cancel();
        _handlers.Opened(true, {});
        Read();
        if (!_outbox.empty()) WriteNext();
    }

    void Fail(ErrorCode error, std::string text = {}) {
        if (_reported) return;
        _reported = true;
        _timer.cancel();
        if (_timedOut) text = "timed out";
        if (text.empty()) text = error.message();
        _handlers.Opened(false, text);
    }

    void Read() {
        _ws.async_read_some(_buffer, ReadPiece, [self = Self()](ErrorCode error, std::size_t) {
            if (error) return self->Lost(error);
            self->Take();
            self->Read();
        });
    }

    void Take() {
        const std::size_t limit = _endpoint.MaxMessageBytes;
        if (_buffer.size() > limit) {
            _oversized += _buffer.size();
            _buffer.consume(_buffer.size());
        }
        if (!_ws.is_message_done()) return;
        if (_oversized > 0) {
            if (_handlers.Dropped) _handlers.Dropped("larger than " + std::to_string(limit) + " bytes");
        } else {
            _handlers.Received(beast::buffers_to_string(_buffer.data()));
        }
        _oversized = 0;
        _buffer.consume(_buffer.size());
    }

    void WriteNext() {
        _ws.async_write(asio::buffer(_outbox.front()), [self = Self()](ErrorCode error, std::size_t) {
            if (error) return self->Lost(error);
            self->_outbox.pop_front();
            if (!self->_outbox.empty()) {
                self->WriteNext();
            } else if (self->_shut) {
                self->CloseHandshake();
            }
        });
    }

    void CloseHandshake() {
        _ws.async_close(websocket::close_code::normal,
                        [self = Self()](ErrorCode) { beast::get_lowest_layer(self->_ws).close(); });
    }

    void Lost(ErrorCode error) {
        if (_lost) return;
        _lost = true;
        _outbox.clear();
        beast::get_lowest_layer(_ws).close();
        _handlers.Closed(error == websocket::error::closed ? "closed by the peer" : error.message());
    }

    GameServerEndpoint _endpoint;
    GameServerTransport::Handlers _handlers;
    std::unique_ptr<asio::ssl::context> _tls;
    tcp::resolver _resolver;
    asio::steady_timer _timer;
    Stream _ws;
    beast::flat_buffer _buffer;
    std::size_t _oversized = 0;
    std::deque<std::string> _outbox;
    bool _opened = false, _reported = false, _timedOut = false, _shut = false, _lost = false;
};

// One connection's thread and what it runs. It outlives its transport and is ended in the background.
struct Worker {
    asio::io_context Io{1};
    std::shared_ptr<Link> Session;
    std::future<void> Finished;
    std::thread Thread;

    // Waits a little for the closing handshake, then stops. Joining the thread and destroying the
    // context (which waits for a resolver still asking) may take long: never on the main thread.
    void End() {
        if (Finished.wait_for(std::chrono::seconds(1)) != std::future_status::ready) Io.stop();
        Thread.join();
    }
};

class WebSocketTransport final : public GameServerTransport {
public:
    ~WebSocketTransport() override {
        if (!_worker) return;
        Close();
        EndInBackground([worker = std::shared_ptr<Worker>(std::move(_worker))] { worker->End(); });
    }

    void Open(const GameServerEndpoint& endpoint, Handlers handlers) override {
        if (_worker) return;
        _worker = std::make_unique<Worker>();
        Worker& worker = *_worker;
        if (endpoint.Secure) {
            worker.Session = std::make_shared<Session<true>>(worker.Io, endpoint, std::move(handlers));
        } else {
            worker.Session = std::make_shared<Session<false>>(worker.Io, endpoint, std::move(handlers));
        }
        asio::post(worker.Io, [link = worker.Session] { link->Start(); });
        std::promise<void> finished;
        worker.Finished = finished.get_future();
        worker.Thread = std::thread([io = &worker.Io, finished = std::move(finished)]() mutable {
            io->run();
            finished.set_value();
        });
    }

    void Send(std::string text) override {
        if (_worker)
            asio::post(_worker->Io, [link = _worker->Session, text = std::move(text)]() mutable {
                link->Write(std::move(text));
            });
    }

    void Close() override {
        if (_worker) asio::post(_worker->Io, [link = _worker->Session] { link->Shut(); });
    }

private:
    std::unique_ptr<Worker> _worker;
};

}  // namespace

std::unique_ptr<GameServerTransport> MakeWebSocketTransport() {
    return std::make_unique<WebSocketTransport>();
}

}  // namespace Quimbel::Net
