#include "platform/net/gameserver/game_network.h"

namespace Quimbel::Net {

void GameNetwork::MapHost(const std::string& host, int port) {
    _carriers.erase(host);
    _mapped[host] = port;
}

void GameNetwork::UseCarrier(const std::string& host, GameServerTransportFactory factory) {
    _mapped.erase(host);
    _carriers[host] = std::move(factory);
}

std::unique_ptr<GameServerTransport> GameNetwork::Carrier(GameServerEndpoint& endpoint) const {
    if (endpoint.TrustedCertificates.empty()) endpoint.TrustedCertificates = _trusted;
    if (const auto carrier = _carriers.find(endpoint.Host); carrier != _carriers.end())
        return carrier->second();
    if (const auto mapped = _mapped.find(endpoint.Host); mapped != _mapped.end()) {
        endpoint.Address = "127.0.0.1";
        endpoint.Port = mapped->second;
    }
    return MakeWebSocketTransport();
}

}  // namespace Quimbel::Net
