#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class Injector;
class SessionModel;
class SlotMachineModel;
struct PromotionsModel;
struct ScreensAndDialogsModel;

// "START_MACHINE": stores the machine's names and has the machine scene loaded behind the lobby's
// preloader, or in place of every scene on a reconnect. A chat-banned player is told that a
// voice-chat machine is closed to them: nothing loads and the preloader comes down.
class LoadMachineCommand final : public ICommand {
public:
    // Published (true) when an entry ends with the ban dialog, so that the screen that asked for the
    // machine takes its taps again.
    static constexpr std::string_view EntryRefused = "LoadMachineCommand/EntryRefused";

    explicit LoadMachineCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    // False when the entry ends with the ban dialog.
    bool MachineSetup(const struct StartMachineModel& machine);
    void ContactUs() const;

    Injector& _injector;
    SessionModel* _sessionModel;
    PromotionsModel* _promotionModel;
    SlotMachineModel* _slotMachineModel;
    ScreensAndDialogsModel* _screensAndDialogsModel;
};

}  // namespace Quimbel
