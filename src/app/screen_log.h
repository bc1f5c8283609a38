#pragma once

#include <set>
#include <string>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/base/ref.h"

namespace Quimbel {

class Engine;

// Writes one line to the log as each screen, dialog or sandbox sheet comes and goes: what a player
// would see, for anyone who follows a run from its log.
class ScreenLog {
public:
    explicit ScreenLog(Engine& engine);
    ScreenLog(const ScreenLog&) = delete;
    ScreenLog& operator=(const ScreenLog&) = delete;

private:
    void Look();
    std::string ReadyDialog();

    Engine& _engine;
    std::set<std::string> _screens;
    std::string _dialog, _sheet;
    // The dialog that has been ready for the player's hand: the spinner over it while it works (a
    // purchase, a sign-in) neither closes it nor shows it again.
    Ref<BaseDialog<>> _ready;
};

}  // namespace Quimbel
