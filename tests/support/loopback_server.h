#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quimbel::Testing {

// A small HTTP server on 127.0.0.1, on a thread of its own, for the tests of the network clients.
// Each connection carries one request; an unknown path is answered 404. It stops with the object.
class LoopbackServer {
public:
    struct Reply {
        int Status = 200;
        std::string Body;
        std::string ContentType = "text/plain";
        double DelaySeconds = 0;  // real time before the answer goes out
    };
    struct Received {
        std::string Method, Target, Body, ContentType;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:PORT" followed by `target`.
    std::string Url(std::string_view target) const;
    // Answers the path (a target without its query) or the exact target, which wins.
    void Route(const std::string& target, Reply reply);
    int Hits(const std::string& path) const;
    std::vector<Received> Requests() const;

    struct State;  // what the server's thread works on

private:
    std::unique_ptr<State> _state;
};

// A port on loopback whose backlog is full, so that a connection to it is never accepted and
// waits for its timeout.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;
    int Port() const { return _port; }

private:
    int _listener = -1;
    std::vector<int> _fillers;
    int _port = 0;
};

// Runs `frame` until `done` holds, for at most `seconds` of real time, pausing a millisecond between
// frames for the server's thread; whether it came to hold.
bool PumpUntil(const std::function<void()>& frame, const std::function<bool()>& done, double seconds = 5);

// A picture of the given size in pixels, as the bytes of a PNG file.
std::string PngBytes(int width, int height);

}  // namespace Quimbel::Testing
