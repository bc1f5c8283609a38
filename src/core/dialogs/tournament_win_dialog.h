#pragma once

#include <vector>

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/tournament_win_dialog_data.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

// A tournament's payout: the amount, the rank it was won at, and one crown for each of the
// tournament's crown levels. One button closes it; the prize is already in the balance.
class TournamentWinDialog final : public BaseDialog<TournamentWinDialogData> {
public:
    // Set by the template's builder.
    ClipRef WinSound;
    Ref<Label> WonAmount, Rank;
    std::vector<Ref<Object>> Crowns;  // the first `Crowns` of the record stay shown
    Ref<Button> PositiveButton;

protected:
    void Start() override;

private:
    void Collect();
};

}  // namespace Quimbel
