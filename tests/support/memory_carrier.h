#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/gameserver/game_network.h"

namespace Quimbel::Testing {

// A game-server carrier in memory: the test opens, feeds and closes it by hand, and reads what the
// client sent. Every call happens on the test's thread.
class MemoryCarrier {
public:
    // Carries every connection to `host` of the network from now on.
    void Serve(Net::GameNetwork& network, const std::string& host);

    // The connection opened last, as the client asked for it.
    bool Opening() const { return _open && !_answered; }
    const Net::GameServerEndpoint& Endpoint() const { return _endpoint; }
    int Opens() const { return _opens; }

    void Accept();
    void Refuse(const std::string& error = "refused");
    void Push(const std::string& text);
    void Lose(const std::string& reason = "lost");

    // What the client sent on the connection opened last, oldest first; Take empties it.
    std::vector<std::string> Take();
    const std::vector<std::string>& Sent() const { return _sent; }
    bool Closed() const { return _closed; }

private:
    class Carrier;
    Net::GameServerTransport::Handlers _handlers;
    Net::GameServerEndpoint _endpoint;
    std::vector<std::string> _sent;
    bool _open = false, _answered = false, _closed = false;
    int _opens = 0;
    std::shared_ptr<bool> _current;
};

}  // namespace Quimbel::Testing
