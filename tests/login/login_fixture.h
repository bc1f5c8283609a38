#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/journey.h"
#include "app/sandbox_sign_in.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/session_model.h"
#include "platform/desktop/content_folder.h"
#include "platform/engine/engine.h"
#include "platform/engine/time/clock.h"
#include "platform/net/gameserver/game_network.h"
#include "sandbox/sandbox.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/fault_guard.h"
#include "tests/test_support.h"

namespace Quimbel::Testing {

// The game against the sandbox in memory, in one home that outlives each run, so that a test can
// close the game and start it again on the same device.
class LoginTest : public ::testing::Test {
protected:
    static constexpr const char* Screen = "Login/LoginScreen";
    static constexpr const char* Buttons = "Login/LoginScreen/LoginButtons";
    static constexpr const char* LoadingView = "Login/LoginScreen/LoadingScreen";

    LoginTest() {
        sandbox = std::make_unique<Sandbox::Sandbox>(
            Sandbox::Options{.SaveFolder = saves.Path(), .Time = [this] { return now; }, .Seed = 7});
        sandbox->Open(ContentFolder() / "sandbox");
        http = sandbox->MakeHttpClient();
    }
    void TearDown() override { CheckFaults(); }

    // A run of the game; the previous one, if any, ends first.
    void Run(bool consented = false) {
        journey.reset();
        journey = std::make_unique<Journey>(Journey::Options{
            .Size = window,
            .Home = home->Path(),
            .Start = false,
            .Consented = consented,
            .GameServer =
                [this](Net::GameNetwork& network) {
                    network.UseCarrier(std::string(AppConfig::SfsProdAddress),
                                       gameServer ? gameServer : sandbox->TransportFactory());
                },
            .Platform = platform});
        journey->App().Project().BindInstance<HttpClient>(*http);
        if (beforeStart) beforeStart();
        // The lobby itself is another screen's; a bare one is enough to arrive in.
        journey->GetEngine().GetScenes().Register("Lobby", [](Object&) {});
        completions = 0;
        analytics.clear();
        EventsManager::Instance().Subscribe<int>(NotificationNames::LoginComplete,
                                                 [this](int) { ++completions; });
        EventsManager::Instance().Subscribe<AnalyticsVo>(
            NotificationNames::SendAnalytics, [this](const AnalyticsVo& vo) { analytics.push_back(vo); });
        // The in-memory carrier moves when polled, as the platform client does by itself each frame.
        journey->GetEngine().BeforeFrame.Add([this] { http->Poll(); });
        journey->App().Start();
        Step(2);
    }
    // Closes the dialogs that greet the player, one after the other; says how many there were.
    int ClosePopups() {
        int closed = 0;
        for (int frames = 0; frames < 300; ++frames) {
            Step();
            if (!DialogManager::Exists() || !DialogManager::Instance().IsShowingDialog()) continue;
            Step(40);
            DialogManager::Instance().DismissCurretDialog();
            ++closed;
        }
        return closed;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now += Journey::FrameSeconds;
            journey->Step();
        }
    }
    void WaitUntil(const std::string& name, const std::function<bool()>& condition, float seconds = 10) {
        for (float waited = 0; !condition(); waited += Journey::FrameSeconds) {
            ASSERT_LT(waited, seconds) << "waited for " << name;
            Step();
        }
    }
    SessionModel& Session() { return journey->App().Project().Get<SessionModel>(); }
    bool Analysed(std::string_view trigger) const {
        for (const AnalyticsVo& vo : analytics)
            if (vo.TriggerEventName == trigger) return true;
        return false;
    }

    // The sandbox's social network, whose sign-in is its sheet over the game, for the runs to come.
    void UseSandboxSignIn() {
        platform = [this](Injector& project) {
            UseSandboxSocialNetwork(
                project, [this](const std::string& provider, const std::string& id, const std::string& name) {
                    return sandbox->IssueSocialToken(provider, id, name);
                });
        };
    }

    // Another device: nothing stored, a guest account of its own.
    void NewDevice() {
        journey.reset();
        home = std::make_unique<ScratchFolder>();
    }

    glm::ivec2 window{1280, 720};
    ScratchFolder saves;
    std::unique_ptr<ScratchFolder> home = std::make_unique<ScratchFolder>();
    double now = 0;
    std::unique_ptr<Sandbox::Sandbox> sandbox;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Journey> journey;
    int completions = 0;
    std::vector<AnalyticsVo> analytics;
    // Binds the platform's own services of each run; runs before each start, once the run exists.
    std::function<void(Injector&)> platform;
    std::function<void()> beforeStart;
    // The game server's carrier of each run; empty: the sandbox's.
    Net::GameServerTransportFactory gameServer;
};

}  // namespace Quimbel::Testing
