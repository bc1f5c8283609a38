#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/journey.h"
#include "platform/engine/inject/injector.h"
#include "tests/sandbox/sandbox_fixture.h"
#include "tests/support/scripted_http_client.h"

namespace Quimbel::Testing {

// The real game against the sandbox's game server over a real socket on loopback. The gateway is
// scripted, so that a test signs in with the sandbox's own login reply.
class SandboxGameTest : public SandboxTest {
protected:
    void TearDown() override;

    // Starts the sandbox's servers and the game, which connects by itself.
    void StartGame();
    Journey& Game() { return *_journey; }
    Injector& Project();

    // Steps frames until `done` holds, waiting on real time for the socket; false after `seconds`.
    bool Until(const std::function<bool()>& done, float seconds = 5);
    // Logs the game in to the game server as `login`; true once it has passed the lobby gate.
    bool LogIn(const Login& login);

private:
    std::unique_ptr<Journey> _journey;
    std::unique_ptr<ScriptedHttpClient> _gateway;
};

}  // namespace Quimbel::Testing
