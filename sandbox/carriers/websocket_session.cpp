// The game server's WebSocket carrier: one JSON message per binary frame.
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

#include "platform/engine/base/log.h"
#include "sandbox/carriers/socket_sessions.h"
#include "sandbox/core/core.h"

namespace Quimbel::Sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::size_t MaxFrame = 1 << 20;
// Counts messages, not bytes, and includes the one being written.
constexpr std::size_t MaxQueued = 1024;

// The session's own state is touched only on the game context's single thread, so it needs no
// lock; calls into the game and changes to the registry's peers take the core's lock. Pending
// operations keep the session alive through shared pointers, while the game reaches it only
// through a SocketPeer that holds a weak one.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(tcp::socket socket, std::shared_ptr<Core> core, std::shared_ptr<SocketRegistry> registry)
        : _ws(std::move(socket)), _core(std::move(core)), _registry(std::move(registry)) {
        ++_registry->Sessions;
    }
    ~WebSocketSession() { --_registry->Sessions; }

    void Start() {
        _ws.read_message_max(MaxFrame);
        // Binary frames: a text frame's bytes are checked as UTF-8 by the stream, which closes the
        // socket on a bad one, where the client's reader drops only that message.
        _ws.binary(true);
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // If the handshake fails no peer is registered, and the session goes away with this
        // handler.
        _ws.async_accept([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Opened();
        });
    }

private:
    void Opened() {
        auto peer = std::make_shared<SocketPeer>();
        const std::weak_ptr<WebSocketSession> weak = shared_from_this();
        // The game's logic runs on other threads: what it asks of the socket is posted to the socket's.
        auto post = [weak, executor = _ws.get_executor()](std::function<void(WebSocketSession&)> work) {
            // post never runs the work inside the call, so the game can send while it holds the
            // lock. Work for a session that has gone is dropped.
            asio::post(executor, [weak, work = std::move(work)] {
                if (auto self = weak.lock()) work(*self);
            });
        };
        peer->Queue = [post](std::string text) {
            post([text = std::move(text)](WebSocketSession& self) mutable { self.Write(std::move(text)); });
        };
        peer->Finish = [post] { post([](WebSocketSession& self) { self.CloseAfterWrites(); }); };
        std::lock_guard lock(_core->Lock);
        // The game may already send during this call. That work is posted and runs after Opened
        // returns, when _id is set.
        _id = _core->Game->Open(peer);
        _registry->Peers[_id] = peer;
        Read();
    }

    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // A normal close by the client also arrives as an error here, so this is the usual way
            // to Gone.
            if (error) return self->Gone();
            const auto text = beast::buffers_to_string(self->_buffer.data());
            // Without this the next message would be appended to the one just handled.
            self->_buffer.consume(self->_buffer.size());
            Log::Contain([&] {
                std::lock_guard lock(self->_core->Lock);
                self->_core->Game->Receive(self->_id, text);
            });
            self->Read();
        });
    }

    void Write(std::string text) {
        if (_closing) return;
        // A client that reads nothing does not get to fill the memory: it is let go.
        if (_queue.size() >= MaxQueued) return CloseAfterWrites();
        _queue.push_back(std::move(text));
        // A stream allows one write at a time. A size of 1 means nothing was in flight; otherwise
        // the running write's handler goes on to this text.
        if (_queue.size() == 1) WriteNext();
    }

    void WriteNext() {
        // The write reads from the front string, so it is popped only on completion. Adding to the
        // back of a deque leaves that string in place.
        _ws.async_write(asio::buffer(_queue.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            if (error) return self->Gone();
                            self->_queue.pop_front();
                            if (!self->_queue.empty()) return self->WriteNext();
                            if (self->_closeWhenDone) self->CloseNow();
                        });
    }

    void CloseAfterWrites() {
        _closeWhenDone = true;
        // With texts still queued, the handler of the last write does the closing.
        if (_queue.empty()) CloseNow();
    }

    void CloseNow() {
        if (_closing) return;
        _closing = true;
        // The close makes the pending read end with an error, and through that the game learns of
        // it.
        _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    void Gone() {
        // A read and a write can both fail on the same connection; the game is told once.
        if (_gone) return;
        _gone = true;
        std::lock_guard lock(_core->Lock);
        _registry->Peers.erase(_id);
        _core->Game->Closed(_id);
    }

    websocket::stream<beast::tcp_stream> _ws;
    beast::flat_buffer _buffer;
    std::shared_ptr<Core> _core;
    std::shared_ptr<SocketRegistry> _registry;
    std::deque<std::string> _queue;
    int _id = 0;
    bool _closeWhenDone = false, _closing = false, _gone = false;
};

}  // namespace

void StartWebSocketSession(tcp::socket socket, std::shared_ptr<Core> core,
                           std::shared_ptr<SocketRegistry> registry) {
    std::make_shared<WebSocketSession>(std::move(socket), std::move(core), std::move(registry))->Start();
}

}  // namespace Quimbel::Sandbox
