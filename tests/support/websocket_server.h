#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Quimbel::Testing {

// A self-signed certificate for `name`, made by OpenSSL at the call, as PEM files in `folder`.
struct TestCertificate {
    std::filesystem::path CertificateFile;
    std::filesystem::path KeyFile;
    static TestCertificate Make(const std::filesystem::path& folder, const std::string& name);
};

// A WebSocket server on a free loopback port, on a thread of its own, that keeps what clients send and
// sends what the test says to the newest client, a binary frame each. Everything it waits for is bounded.
class LoopbackWebSocketServer {
public:
    struct Options {
        bool Secure = false;
        std::optional<TestCertificate> Certificate;  // for Secure
        bool Handshake = true;                       // false: accepts the socket and never answers
        bool Reads = true;  // false: upgrades, then never reads (nor answers a close)
    };

    explicit LoopbackWebSocketServer(Options options);
    LoopbackWebSocketServer() : LoopbackWebSocketServer(Options{}) {}
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    int Port() const;
    // The next text a client sent, waiting up to `seconds` of real time for it.
    std::optional<std::string> Next(float seconds = 5);
    // Sends to the newest upgraded client.
    void Send(std::string text);
    // Closes the newest client's socket at once, without a closing handshake.
    void Drop();
    // Clients that have completed the upgrade so far.
    int Upgraded() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace Quimbel::Testing
