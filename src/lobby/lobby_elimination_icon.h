#pragma once

#include <cstdint>

#include "lobby/lobby_machine_icon.h"
#include "records/game/models/contest_models.h"

namespace Quimbel {

// The icon of a machine that hosts an elimination contest: it also shows when the next contest
// starts, that one is live, and when a player can still spin into it.
class LobbyElminiationMachineIcon final : public LobbyMachineIcon {
public:
    Ref<Object> LiveNowIcon, SpinNowIcon, StartsInLabel;
    Ref<Label> Counter;
    std::int64_t timetostart = 0;
    bool timerRunning = false;

    void SetState(const GameServer::Models::ContestStateResponseModel& record);

private:
    Routine CountDown();
    Routine removeSpinNow(std::int64_t seconds, std::uint64_t state);

    std::uint64_t _states = 0;
};

}  // namespace Quimbel
