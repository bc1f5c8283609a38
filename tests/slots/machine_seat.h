#pragma once

#include <string>

#include "core/bus/payloads.h"
#include "slots/machine/base_machine_manager.h"
#include "tests/login/login_fixture.h"

namespace Quimbel::Testing {

// A guest who signs in against the sandbox and takes a seat at a machine as its icon would.
class MachineSeatTest : public LoginTest {
protected:
    void EnterMachine(const std::string& server) {
        Run(true);
        const std::string guest = std::string(Buttons) + "/GuestButton";
        journey->WaitFor(guest);
        journey->Tap(guest);
        WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
        EventsManager::Instance().Publish(NotificationNames::LoadMachine,
                                          StartMachineModel{server, "Machine" + server, true, false});
        // The lobby's preloader has come in over the lobby.
        EventsManager::Instance().Publish(PreloaderEvent{"EnterAnimationEnded"});
        WaitUntil("the seat", [&] { return ControllerOf(server) && ControllerOf(server)->AtRest(); });
    }
    BaseMachineManager* ControllerOf(const std::string& server) const {
        Object* canvas = journey->Find("Machine" + server + "/Canvas");
        return canvas ? canvas->Get<BaseMachineManager>() : nullptr;
    }
};

}  // namespace Quimbel::Testing
