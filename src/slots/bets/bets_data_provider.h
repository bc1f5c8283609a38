#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/ref.h"
#include "records/game/models/room_models.h"

namespace Quimbel {

class BaseServerConnection;
class Injector;

// The game server's bet ladders and crown levels per machine, for the whole run, with a fixed ladder
// when the server has sent none for a machine.
class BetsDataProvider final : public Tracked {
public:
    using RoomBetsResponseModel = GameServer::Models::RoomBetsResponseModel;

    explicit BetsDataProvider(Injector& injector);
    ~BetsDataProvider() override;

    void Initialize();
    void Dispose();

    std::vector<std::int64_t> GetBets(const std::string& machine) const;
    std::vector<std::int64_t> GetBetsDefault() const { return _betStepsDefault; }
    std::int32_t GetCrownForBet(std::int64_t bet, const std::string& machine) const;
    // As the room-bets reply would set it: for tests and for the connection's event.
    void SetRoomBets(std::optional<RoomBetsResponseModel> bets) { roomBets = std::move(bets); }

private:
    const GameServer::Models::RoomBetsModel* Find(const std::string& machine) const;

    BaseServerConnection* _serverConnection = nullptr;
    std::vector<std::int64_t> _betStepsDefault = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    std::optional<RoomBetsResponseModel> roomBets;
    bool _listening = false;
};

}  // namespace Quimbel
