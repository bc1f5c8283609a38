/*
 * Serves canned HTTP replies from a background thread, and also offers a port that never answers,
 * a frame pump and a PNG maker. A connection becomes a Session, which reads one request, asks
 * State for the reply, waits out its delay and writes it. State is shared by the server's thread
 * and the test's, so its routes, counts and requests are touched only under Lock.
 */
#include "tests/support/loopback_server.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/loopback_acceptor.h"
#include "tests/test_support.h"

namespace Quimbel::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

std::string PathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

struct LoopbackServer::State {
    LoopbackAcceptor Loop;
    mutable std::mutex Lock;
    std::map<std::string, Reply> Routes;
    std::map<std::string, int> Hits;
    std::vector<Received> Requests;

    // What to answer, counting the visit; on the server's thread.
    Reply Answer(const http::request<http::string_body>& request) {
        const std::string target(request.target());
        std::scoped_lock hold(Lock);
        ++Hits[PathOf(target)];
        Requests.push_back({std::string(request.method_string()), target, request.body(),
                            std::string(request[http::field::content_type])});
        // With routes /a and /a?x=1, the request /a?x=1 gets the exact one and /a?x=2 falls back
        // to /a. Both count as hits on /a, and an unrouted path is counted too before its 404.
        if (auto found = Routes.find(target); found != Routes.end()) return found->second;
        if (auto found = Routes.find(PathOf(target)); found != Routes.end()) return found->second;
        return {404, "Not Found"};
    }
};

namespace {

// Each pending handler keeps the session alive through a shared pointer, and it goes when the last
// handler is done. It must be made by make_shared, since Run calls shared_from_this.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(LoopbackServer::State& server, tcp::socket socket)
        : _server(server), _stream(std::move(socket)), _timer(_stream.get_executor()) {}

    void Run() {
        // Ends the read of a client that connects and sends nothing; Respond is then not called
        // and the connection closes with the session.
        _stream.expires_after(std::chrono::seconds(10));
        http::async_read(_stream, _buffer, _request,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) self->Respond();
                         });
    }

private:
    void Respond() {
        const LoopbackServer::Reply reply = _server.Answer(_request);
        _response.version(11);
        _response.result(static_cast<unsigned>(reply.Status));
        _response.set(http::field::content_type, reply.ContentType);
        _response.keep_alive(false);
        _response.body() = reply.Body;
        // Sets the length header from the body, so it comes after the body is filled.
        _response.prepare_payload();
        // A timer rather than a sleep, so a slow reply does not hold up other connections on the
        // one thread. A delay of 0.25 becomes 250 milliseconds.
        _timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(reply.DelaySeconds)));
        _timer.async_wait([self = shared_from_this()](beast::error_code) { self->Write(); });
    }
    void Write() {
        http::async_write(_stream, _response, [self = shared_from_this()](beast::error_code, std::size_t) {
            beast::error_code ignored;
            // Ends the sending side, so the client sees the end of the reply. The client may have
            // gone already, so a failure here is ignored.
            self->_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    LoopbackServer::State& _server;
    beast::tcp_stream _stream;
    asio::steady_timer _timer;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    http::response<http::string_body> _response;
};

}  // namespace

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    _state->Loop.Start([state = _state.get()](tcp::socket socket) {
        std::make_shared<Session>(*state, std::move(socket))->Run();
    });
}

LoopbackServer::~LoopbackServer() {
    // The thread has to be joined first: the routes and the lock are destroyed before Loop, the
    // first member, would stop it.
    _state->Loop.Stop();
}

int LoopbackServer::Port() const {
    return _state->Loop.Port();
}

std::string LoopbackServer::Url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(target);
}

void LoopbackServer::Route(const std::string& target, Reply reply) {
    std::scoped_lock hold(_state->Lock);
    _state->Routes[target] = std::move(reply);
}

// The key is a path without its query; a target with one finds nothing and gives 0.
int LoopbackServer::Hits(const std::string& path) const {
    std::scoped_lock hold(_state->Lock);
    const auto found = _state->Hits.find(path);
    return found == _state->Hits.end() ? 0 : found->second;
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    std::scoped_lock hold(_state->Lock);
    return _state->Requests;
}

UnansweredPort::UnansweredPort() {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in address is still 0, so bind picks a free one, and getsockname writes it back for
    // the fillers to connect to.
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (_listener < 0 || ::bind(_listener, raw, length) != 0 || ::listen(_listener, 0) != 0 ||
        ::getsockname(_listener, raw, &length) != 0) {
        throw std::runtime_error("No loopback port to listen on");
    }
    _port = ntohs(address.sin_port);
    // Connections that are never accepted fill the queue; the kernel then drops new handshakes.
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connect to a full queue would otherwise wait here.
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        _fillers.push_back(filler);
        // A handshake of a socket that does not wait is under way, or done, or dropped by the full
        // queue; anything else leaves the queue short of a connection.
        if (filler < 0 || (::connect(filler, raw, length) != 0 && errno != EINPROGRESS))
            throw std::runtime_error("No connection to fill the loopback queue with");
    }
    // Gives the handshakes time to settle before a test connects.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

UnansweredPort::~UnansweredPort() {
    for (const int filler : _fillers) ::close(filler);
    ::close(_listener);
}

bool PumpUntil(const std::function<void()>& frame, const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the time, so one that came true in a last slow frame still
    // counts. If it holds at the start, no frame runs.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string PngBytes(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 220, 160, 40, 255));
    ScratchFolder folder;
    const auto file = folder.Path() / "picture.png";
    const int saved = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so a failed save does not leak it.
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error(IMG_GetError());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace Quimbel::Testing
