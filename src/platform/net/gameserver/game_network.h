#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/net/gameserver/transport.h"

namespace Quimbel::Net {

// How game-server clients reach their hosts: a WebSocket by default, a loopback port for a mapped
// host, or a carrier of the caller's for a host served in memory. Main thread only.
class GameNetwork {
public:
    // Sends connections for `host` to 127.0.0.1:`port` instead: the sandbox's server on loopback.
    void MapHost(const std::string& host, int port);
    // Carries connections for `host` on the factory's transports; the port is passed on unchanged.
    void UseCarrier(const std::string& host, GameServerTransportFactory factory);
    // A PEM file whose authorities secure peers may also be signed by.
    void TrustCertificates(std::string pemFile) { _trusted = std::move(pemFile); }

    // A transport for the endpoint, and the endpoint as the transport must open it.
    std::unique_ptr<GameServerTransport> Carrier(GameServerEndpoint& endpoint) const;

private:
    std::map<std::string, int> _mapped;
    std::map<std::string, GameServerTransportFactory> _carriers;
    std::string _trusted;
};

// The socket carrier: a WebSocket, secure with the peer verified when the endpoint asks, on a thread
// of its own.
std::unique_ptr<GameServerTransport> MakeWebSocketTransport();

}  // namespace Quimbel::Net
