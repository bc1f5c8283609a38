#pragma once

#include <cstdint>
#include <string>

#include "core/dialogs/dialog_data.h"

namespace Quimbel {

// The request of the tournament win dialog; the connection queues it when a tournament's payout is
// pushed, and the room features show it.
class TournamentWinDialogData : public BaseDialogData {
public:
    TournamentWinDialogData(std::string wonAmount, std::int32_t rank, std::int32_t crowns)
        : BaseDialogData(DialogViewType::TournamentWin, Quimbel::Priority::Normal, DialogType::UI),
          WonAmount(std::move(wonAmount)),
          Rank(rank),
          Crowns(crowns) {}

    std::string WonAmount;  // the money text
    std::int32_t Rank;
    std::int32_t Crowns;
};

}  // namespace Quimbel
