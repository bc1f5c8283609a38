#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "records/game/models/bonus_models.h"
#include "records/game/results.h"
#include "slots/machine/base_machine_manager.h"

namespace Quimbel {

// The marks over the reels of the wilds that stay for the rest of a sticky-wild series.
class StickyWildGridManager final : public Component {
public:
    std::vector<Ref<Object>> Grid;  // one per grid position, reel after reel
    Ref<Object> Cover;              // shown for a second as the wilds are placed

    void Show(const std::vector<int>& positions, bool first);
    void Clear();
    int Marked() const;

protected:
    void Awake() override { Clear(); }

private:
    Routine HideCover();
};

// The machine whose free spins can be sticky-wild series, with a room jackpot kept in the room
// variable "JackPot" and paid by the jackpot reply; its bar is lit only at crown levels 4 and 5.
class StickyWildMachineManager final : public BaseMachineManager {
public:
    Ref<StickyWildGridManager> stickers;
    Ref<Label> JackpotText;
    Ref<Label> ToatlWinText;
    Ref<Image> JackpotBar;
    std::string WildName = "HHWLD";

    double JackpotValue() const { return _jackpotValue; }
    bool StickyWilds() const { return StickyWildOn; }

protected:
    void Start() override;
    void OnUserSpinFinished() override;
    void OnSpinActionRepsonse(const SpinResultResponseModel& response) override;
    void OnSeatTaken(const TakeSeatResponseModel& response) override;

private:
    void ShowWilds(const SpinResultModel& outcome);
    void ShowJackpot();
    void ExitStickyWilds();
    void OnUserSpinFinishedJackpot();
    void OnRoomVariables(const GameServer::Response::RoomVariableUpdateResponse& update);
    void OnJackpot(const GameServer::Models::JackpotResponseModel& jackpot);

    std::int32_t _keepWildSpins = 0;
    bool StickyWildOn = false;
    double _jackpotValue = 0;
    bool JackpotWon = false;
};

}  // namespace Quimbel
