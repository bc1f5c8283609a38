#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/gameserver/game_room.h"
#include "records/game/models/room_models.h"
#include "records/game/models/spin_models.h"

namespace Quimbel {

// The machine room the player is in: who sits where, the community-bonus counter and the machine's
// names. One for the whole run; Clear resets it when the room is left. Its writers publish what changes.
//
// Seats: a PlayerModel carries the server's 1-based SeatID; the maps here are keyed by the 0-based
// seat index (SeatID - 1).
class SlotMachineModel {
public:
    using PlayerModel = GameServer::Models::PlayerModel;
    using SpinResultResponseModel = GameServer::Models::SpinResultResponseModel;

    std::optional<PlayerModel> UserPlayerModel;
    std::map<std::int32_t, PlayerModel> PlayersInRoom;
    std::int32_t SelectedBetIndex = 0;
    std::string MachineServerName;
    std::string MachineClientName;
    std::map<std::int32_t, std::int32_t> SeatIDToMiniMachine;

    // The joined room as the client library keeps it, its variables current.
    const std::shared_ptr<Net::GameRoom>& ActiveRoom() const { return _activeRoom; }
    void SetActiveRoom(std::shared_ptr<Net::GameRoom> room) { _activeRoom = std::move(room); }
    std::int32_t BonusCounter() const { return _bonusCounter; }
    void SetBonusCounter(std::int32_t value) { _bonusCounter = value; }
    std::int32_t BonusTotal() const { return _bonusTotal; }
    void SetBonusTotal(std::int32_t value) { _bonusTotal = value; }

    // The user player's seat index, or -1 outside a seat.
    std::int32_t UserSeatIndex() const { return UserPlayerModel ? UserPlayerModel->SeatID - 1 : -1; }
    // The user player at its own index, else the other player seated there; none for an empty seat.
    const PlayerModel* GetPlayerBySeatID(std::int32_t index) const;
    // Removes the first seat, in seat order, whose player has the user id.
    void RemoveUserByUserID(std::int32_t userID);
    void SetSpinResult(SpinResultResponseModel spin, std::int32_t seat);
    const std::map<std::int32_t, SpinResultResponseModel>& SpinResults() const { return _spinResults; }

    // The reset on leaving a room. The bet index and the bonus total are kept.
    void Clear();

private:
    std::shared_ptr<Net::GameRoom> _activeRoom;
    std::int32_t _bonusCounter = 0;
    std::int32_t _bonusTotal = 0;
    std::optional<SpinResultResponseModel> _userSpinResult;
    std::map<std::int32_t, SpinResultResponseModel> _spinResults;
};

// The elimination contest of the current room.
struct EliminationModel {
    bool Active = false;
    std::vector<GameServer::Models::PlayerModel> Players;
    float TimeLeft = 0;  // seconds
    std::int32_t level = 0;
    std::int32_t totalLevels = 0;
    std::optional<std::string> collectSymbol;

    void Clear() { *this = EliminationModel(); }
};

}  // namespace Quimbel
