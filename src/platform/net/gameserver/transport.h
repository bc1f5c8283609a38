#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Quimbel::Net {

// Where a game-server connection goes. Host is the name the peer answers to (a secure peer's
// certificate is checked against it); Address, when set, is where the socket really connects.
struct GameServerEndpoint {
    std::string Host;
    std::string Address;
    int Port = 0;
    bool Secure = false;
    float ConnectTimeoutSeconds = 10;
    std::string TrustedCertificates;        // a PEM file trusted beside the system's authorities
    std::size_t MaxMessageBytes = 1 << 20;  // a larger message is dropped; the connection stays
};

// One carrier of the game server's messages, a text each way (a binary frame on a socket). A socket carries
// them for play; an in-memory carrier takes the same texts in tests. The handlers may be called from any
// thread, one at a time and in order; Opened comes first and once, Closed last and only after a successful
// open.
class GameServerTransport {
public:
    struct Handlers {
        std::function<void(bool opened, std::string error)> Opened;
        std::function<void(std::string text)> Received;
        // A message the carrier did not hand over, and why (too large).
        std::function<void(std::string why)> Dropped;
        std::function<void(std::string reason)> Closed;
    };

    virtual ~GameServerTransport() = default;
    // Starts opening; the result comes through Handlers::Opened.
    virtual void Open(const GameServerEndpoint& endpoint, Handlers handlers) = 0;
    virtual void Send(std::string text) = 0;
    // Starts closing. Handlers may still be called while it completes; nothing requires them to be.
    virtual void Close() = 0;
};

using GameServerTransportFactory = std::function<std::unique_ptr<GameServerTransport>()>;

}  // namespace Quimbel::Net
