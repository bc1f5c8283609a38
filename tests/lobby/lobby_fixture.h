#pragma once

#include "scenes/lobby/lobby_scene.h"
#include "tests/login/login_fixture.h"

namespace Quimbel::Testing {

// The game against the sandbox, signed in as a guest and arrived in the real lobby.
class LobbyTest : public LoginTest {
protected:
    static constexpr const char* Grid = "Lobby/Lobby/Machines/Content";

    void EnterLobby() {
        Run(true);
        journey->GetEngine().GetScenes().Register("Lobby", BuildLobbyScene);
        journey->Tap(std::string(Buttons) + "/GuestButton");
        WaitUntil("the lobby's machines",
                  [&] { return journey->Find(std::string(Grid) + "/MachineTreasureCove"); });
        Step(10);
    }
    std::string Icon(const std::string& name) const { return std::string(Grid) + "/" + name; }
};

}  // namespace Quimbel::Testing
