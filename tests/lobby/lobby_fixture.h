#pragma once

#include "core/dialogs/dialog_manager.h"
#include "scenes/lobby/lobby_scene.h"
#include "tests/login/login_fixture.h"

namespace Quimbel::Testing {

// The game against the sandbox, signed in as a guest and arrived in the real lobby.
class LobbyTest : public LoginTest {
protected:
    static constexpr const char* Grid = "Lobby/Lobby/Machines/Content";

    // The sandbox serves the machines' files from a folder of the test's own.
    LobbyTest() {
        sandbox = std::make_unique<Sandbox::Sandbox>(Sandbox::Options{.SaveFolder = saves.Path(),
                                                                      .MachinesFolder = machines.Path(),
                                                                      .Time = [this] { return now; },
                                                                      .Seed = 7});
        sandbox->Open(ContentFolder() / "sandbox");
        http = sandbox->MakeHttpClient();
    }

    // The first run signs in as a guest; a later one signs in by itself.
    void EnterLobby(bool firstRun = true) {
        Run(true);
        journey->GetEngine().GetScenes().Register("Lobby", BuildLobbyScene);
        if (firstRun) journey->Tap(std::string(Buttons) + "/GuestButton");
        WaitUntil("the lobby's machines",
                  [&] { return journey->Find(std::string(Grid) + "/MachineTreasureCove"); });
        Step(10);
        popups = ClosePopups();
    }
    std::string Icon(const std::string& name) const { return std::string(Grid) + "/" + name; }

    ScratchFolder machines;
    int popups = 0;
};

}  // namespace Quimbel::Testing
