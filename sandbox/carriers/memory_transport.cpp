/*
 * Carries messages between a client and the game server through memory. The client's calls go
 * straight into the game under the core's lock, while the game's answers collect in a MemoryPeer.
 * Pump takes them out as a Batch under that lock and calls the client's handlers after releasing
 * it. A client therefore hears nothing, not even the result of Open, until the next Pump.
 */
#include <deque>
#include <optional>

#include "sandbox/carriers/memory_carriers.h"
#include "sandbox/core/core.h"

namespace Quimbel::Sandbox {

// One in-memory connection. Its queues are touched under the core's lock only; Pump hands them over.
class MemoryPeer : public Peer, public std::enable_shared_from_this<MemoryPeer> {
public:
    explicit MemoryPeer(Net::GameServerTransport::Handlers handlers) : _handlers(std::move(handlers)) {}

    void Send(std::string text) override {
        // Texts queued before the server closed are still delivered; later ones are dropped.
        if (!_serverClosed) _outbox.push_back(std::move(text));
    }
    void Close() override { _serverClosed = true; }

    int Id = 0;
    std::optional<std::pair<bool, std::string>> OpenResult;  // not yet delivered
    bool ClientClosed = false;

    // What Pump hands to the handlers, taken under the lock.
    struct Batch {
        std::optional<std::pair<bool, std::string>> Opened;
        std::deque<std::string> Texts;
        bool Closed = false;
        // Points into the peer, so a batch may be used only while its peer is held.
        Net::GameServerTransport::Handlers* Handlers = nullptr;
    };
    Batch Take() {
        Batch batch{.Opened = std::exchange(OpenResult, std::nullopt), .Handlers = &_handlers};
        // A client that closed gets no more texts and is not told of its own close.
        if (ClientClosed) return batch;
        batch.Texts = std::exchange(_outbox, {});
        // True in one batch only: the first Take after the server's Close brings the last texts
        // and the close together, and later ones see _closeDelivered set.
        batch.Closed = _serverClosed && !_closeDelivered;
        _closeDelivered = _serverClosed;
        return batch;
    }
    bool Finished() const { return ClientClosed || (_serverClosed && _closeDelivered); }

private:
    Net::GameServerTransport::Handlers _handlers;
    std::deque<std::string> _outbox;
    bool _serverClosed = false, _closeDelivered = false;
};

namespace {

class MemoryTransport : public Net::GameServerTransport {
public:
    explicit MemoryTransport(std::shared_ptr<Core> core) : _core(std::move(core)) {}
    ~MemoryTransport() override { Close(); }

    void Open(const Net::GameServerEndpoint& endpoint, Handlers handlers) override {
        std::lock_guard lock(_core->Lock);
        _peer = std::make_shared<MemoryPeer>(std::move(handlers));
        if (_core->IsGameServerHost(endpoint.Host)) {
            // Texts the game sends during this call wait in the outbox, and Pump delivers them
            // after Opened. For an unknown host Id stays 0, which Send and Close read as having no
            // connection in the game.
            _peer->Id = _core->Game->Open(_peer);
            _peer->OpenResult = {true, ""};
        } else {
            _peer->OpenResult = {false, "No game server answers at " + endpoint.Host};
        }
        _core->MemoryPeers.push_back(_peer);
    }

    void Send(std::string text) override {
        std::lock_guard lock(_core->Lock);
        if (_peer && _peer->Id && !_peer->ClientClosed) _core->Game->Receive(_peer->Id, text);
    }

    void Close() override {
        std::lock_guard lock(_core->Lock);
        if (!_peer || _peer->ClientClosed) return;
        // Marks the peer first, so that a second Close, such as the destructor's, returns early
        // and the game is told once.
        _peer->ClientClosed = true;
        if (_peer->Id) _core->Game->Closed(_peer->Id);
    }

private:
    std::shared_ptr<Core> _core;
    std::shared_ptr<MemoryPeer> _peer;
};

}  // namespace

std::unique_ptr<Net::GameServerTransport> MakeMemoryTransport(std::shared_ptr<Core> core) {
    return std::make_unique<MemoryTransport>(std::move(core));
}

bool Core::IsGameServerHost(const std::string& host) const {
    for (const auto& name : Names.GameServer) {
        if (name == host) return true;
    }
    return false;
}

void Pump(Core& core) {
    std::vector<std::pair<std::shared_ptr<MemoryPeer>, MemoryPeer::Batch>> batches;
    {
        std::lock_guard lock(core.Lock);
        core.Game->Tick();
        std::erase_if(core.MemoryPeers, [](const auto& weak) {
            const auto peer = weak.lock();
            return !peer || peer->Finished();
        });
        for (const auto& weak : core.MemoryPeers) {
            // The strong pointer keeps the handlers alive even if one of them destroys its own
            // transport.
            if (auto peer = weak.lock()) batches.emplace_back(peer, peer->Take());
        }
    }
    // The handlers may send at once; they run outside the lock.
    for (auto& [peer, batch] : batches) {
        auto& handlers = *batch.Handlers;
        // The order matters to the client: the open result first, then the texts in the order they
        // were sent, then the close.
        if (batch.Opened && handlers.Opened) handlers.Opened(batch.Opened->first, batch.Opened->second);
        for (auto& text : batch.Texts) {
            if (handlers.Received) handlers.Received(std::move(text));
        }
        if (batch.Closed && handlers.Closed) handlers.Closed("closed by the server");
    }
}

}  // namespace Quimbel::Sandbox
