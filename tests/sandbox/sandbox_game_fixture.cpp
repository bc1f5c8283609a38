/*
 * Joins the game to the sandbox's socket server and drives it frame by frame. StartGame() has to
 * run first, since Project(), Until() and LogIn() all use the journey it creates.
 */
#include "tests/sandbox/sandbox_game_fixture.h"

#include <chrono>
#include <thread>

#include "app/application.h"
#include "core/bus/notification_names.h"
#include "platform/net/gameserver/game_network.h"
#include "server/connection/smart_fox_service.h"
#include "tests/support/fault_guard.h"

namespace Quimbel::Testing {

void SandboxGameTest::TearDown() {
    CheckFaults();
}

void SandboxGameTest::StartGame() {
    const auto ports = Box().Start(ContentFolder() / "sandbox");
    Journey::Options options;
    // The sandbox picks its port at run time, so the host names it answers are mapped to that port
    // through the options, before the journey is built.
    options.GameServer = [this, ports](Net::GameNetwork& network) {
        for (const std::string& host : Box().AnsweredHosts().GameServer)
            network.MapHost(host, ports.GameServer);
    };
    _journey = std::make_unique<Journey>(options);
    _gateway = std::make_unique<ScriptedHttpClient>(_journey->GetEngine());
    Project().BindInstance<HttpClient>(*_gateway);
}

Injector& SandboxGameTest::Project() {
    return _journey->App().Project();
}

bool SandboxGameTest::Until(const std::function<bool()>& done, float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // stepping a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        _journey->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool SandboxGameTest::LogIn(const Login& login) {
    bool passed = false;
    // Subscribed before Login() so that the event cannot be missed, and unsubscribed afterwards
    // because the handler refers to the local flag.
    const auto subscription = EventsManager::Instance().Subscribe<std::string>(
        NotificationNames::ValidateBeforeLobby,
        [&](const std::string& source) { passed = passed || source == "smartfox"; });
    Project().Get<SmartFoxService>().Login(login.CustomerId, login.Signature, false);
    const bool reached = Until([&] { return passed; });
    EventsManager::Instance().Unsubscribe(NotificationNames::ValidateBeforeLobby, subscription);
    return reached;
}

}  // namespace Quimbel::Testing
