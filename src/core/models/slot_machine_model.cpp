/*
 * Looks up, removes and resets what the room model holds. Lookups take 0-based seat indexes and
 * return pointers into the model itself, which stop being valid once that player is removed or
 * Clear runs.
 */
#include "core/models/slot_machine_model.h"

#include <algorithm>

namespace Quimbel {

const SlotMachineModel::PlayerModel* SlotMachineModel::GetPlayerBySeatID(std::int32_t index) const {
    // The user's own record wins over a map entry at the same index: a SeatID of 3 answers to
    // index 2.
    if (UserPlayerModel && index == UserSeatIndex()) return &*UserPlayerModel;
    const auto found = PlayersInRoom.find(index);
    return found == PlayersInRoom.end() ? nullptr : &found->second;
}

void SlotMachineModel::RemoveUserByUserID(std::int32_t userID) {
    const auto found = std::find_if(PlayersInRoom.begin(), PlayersInRoom.end(),
                                    [&](const auto& seat) { return seat.second.ID == userID; });
    if (found != PlayersInRoom.end()) PlayersInRoom.erase(found);
}

void SlotMachineModel::SetSpinResult(SpinResultResponseModel spin, std::int32_t seat) {
    _spinResults.insert_or_assign(seat, std::move(spin));
}

void SlotMachineModel::Clear() {
    _activeRoom.reset();
    _bonusCounter = 0;
    UserPlayerModel.reset();
    PlayersInRoom.clear();
    _userSpinResult.reset();
    _spinResults.clear();
    SeatIDToMiniMachine.clear();
    MachineServerName.clear();
    MachineClientName.clear();
}

}  // namespace Quimbel
