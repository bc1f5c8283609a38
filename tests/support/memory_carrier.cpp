/*
 * Stands in for the connection under a game-server client. The network asks the factory given by
 * Serve for a Carrier, whose calls write into the MemoryCarrier; the test reads them there and
 * answers through the stored handlers. Only the carrier opened last counts.
 */
#include "tests/support/memory_carrier.h"

#include <stdexcept>
#include <utility>

namespace Quimbel::Testing {

class MemoryCarrier::Carrier final : public Net::GameServerTransport {
public:
    explicit Carrier(MemoryCarrier& owner) : _owner(owner), _mine(std::make_shared<bool>(true)) {}

    void Open(const Net::GameServerEndpoint& endpoint, Handlers handlers) override {
        _owner._handlers = std::move(handlers);
        _owner._endpoint = endpoint;
        _owner._sent.clear();
        _owner._open = true;
        _owner._answered = _owner._closed = false;
        // Makes earlier carriers stale: their Send and Close are ignored from here on. Holding
        // this pointer also means that no later carrier's token can get the same address.
        _owner._current = _mine;
        ++_owner._opens;
    }
    void Send(std::string text) override {
        if (Current()) _owner._sent.push_back(std::move(text));
    }
    void Close() override {
        if (Current()) _owner._closed = true;
    }

private:
    bool Current() const { return _owner._current == _mine; }

    MemoryCarrier& _owner;
    std::shared_ptr<bool> _mine;
};

void MemoryCarrier::Serve(Net::GameNetwork& network, const std::string& host) {
    network.UseCarrier(host, [this] { return std::make_unique<Carrier>(*this); });
}

void MemoryCarrier::Accept() {
    if (!Opening()) throw std::logic_error("No connection is opening");
    // Set before the handler runs, so code called from it no longer sees a connection opening.
    _answered = true;
    _handlers.Opened(true, {});
}

void MemoryCarrier::Refuse(const std::string& error) {
    if (!Opening()) throw std::logic_error("No connection is opening");
    _answered = true;
    _open = false;
    _handlers.Opened(false, error);
}

void MemoryCarrier::Push(const std::string& text) {
    _handlers.Received(text);
}

void MemoryCarrier::Lose(const std::string& reason) {
    _open = false;
    _handlers.Closed(reason);
}

std::vector<std::string> MemoryCarrier::Take() {
    return std::exchange(_sent, {});
}

}  // namespace Quimbel::Testing
