#pragma once

#include <cstdint>
#include <memory>

namespace Quimbel {

class EventsManager;

// An offline game server: its answers go out on the bus, and its operations return none.
class IGameServer {
public:
    virtual ~IGameServer() = default;
    virtual std::int32_t UserID() const = 0;
    virtual void SetUserID(std::int32_t value) = 0;
    virtual std::shared_ptr<void> Spin(std::int32_t machineId, double betAmount, std::int32_t lineAmount) = 0;
    virtual std::shared_ptr<void> JoinRoom(std::int32_t roomId) = 0;
    virtual std::shared_ptr<void> TakeSeat(std::int32_t seatId, double chipAmount) = 0;
    virtual std::shared_ptr<void> LeaveRoom(std::int32_t roomId) = 0;
};

// Answers joins, seats and spins with fixed or random records. Bound, and asked for by nothing.
class DummyGameServer final : public IGameServer {
public:
    explicit DummyGameServer(EventsManager& eventsManager) : _eventsManager(eventsManager) {}

    std::int32_t UserID() const override { return _userID; }
    void SetUserID(std::int32_t value) override { _userID = value; }
    std::shared_ptr<void> Spin(std::int32_t machineId, double betAmount, std::int32_t lineAmount) override;
    std::shared_ptr<void> JoinRoom(std::int32_t roomId) override;
    std::shared_ptr<void> TakeSeat(std::int32_t seatId, double chipAmount) override;
    std::shared_ptr<void> LeaveRoom(std::int32_t) override { return nullptr; }
    std::shared_ptr<void> LeaveRoom() { return nullptr; }

private:
    EventsManager& _eventsManager;
    std::int32_t _userID = 0;
};

}  // namespace Quimbel
