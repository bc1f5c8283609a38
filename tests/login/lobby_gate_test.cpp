/*
 * Publishes ValidateBeforeLobby by hand, one source name at a time, and counts the GoToScreen
 * events that answer it. The session starts without a login, so the game server and machine list
 * flags are down, and the tests lower IsLobbyReady themselves after the first thirty frames. From
 * there the gate depends on the published names alone.
 */
#include "core/analytics/analytics_consts.h"
#include "tests/login/login_fixture.h"

namespace Quimbel {
namespace {

using LobbyGate = Testing::LoginTest;

TEST_F(LobbyGate, OpensOnTheLastOfItsThreeSourcesInAnyOrder) {
    const std::vector<std::vector<std::string>> orders = {
        {"smartfox", "lobbyReady", "machinesList"},
        {"machinesList", "smartfox", "lobbyReady"},
        {"lobbyReady", "webLogin", "promotions", "machinesList", "smartfox"},
    };
    for (const auto& order : orders) {
        Run(true);
        Step(30);  // the first scene's own downloads report first
        Session().IsLobbyReady = false;
        int opened = 0;
        EventsManager::Instance().Subscribe(NotificationNames::GoToScreen, [&](const Payload&) { ++opened; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            EventsManager::Instance().Publish<std::string>(NotificationNames::ValidateBeforeLobby, order[i]);
            // For the third order the expected counts are 0, 0, 0, 0, 1: webLogin and promotions
            // add nothing, and smartfox, coming last, opens the gate.
            EXPECT_EQ(opened, i + 1 == order.size() ? 1 : 0) << order[i];
        }
        EXPECT_TRUE(Session().Initialized());
        EXPECT_EQ(analytics.back().TriggerEventName, AnalyticsConsts::ShowLobby);
        EXPECT_EQ(analytics.back().Value, order.back());
        WaitUntil("the lobby", [&] { return journey->Find("Lobby") != nullptr; });
    }
}

// The gate keeps no memory of having opened: only logout clears its flags.
TEST_F(LobbyGate, ReopensOnEveryLaterSourceAndWebLoginNeverOpensIt) {
    Run(true);
    Step(30);
    Session().IsLobbyReady = false;
    int opened = 0;
    EventsManager::Instance().Subscribe(NotificationNames::GoToScreen, [&](const Payload&) { ++opened; });
    EventsManager::Instance().Publish<std::string>(NotificationNames::ValidateBeforeLobby, "webLogin");
    EXPECT_TRUE(Session().IsPromotionsLoaded);
    EXPECT_EQ(analytics.back().Value, "");
    EXPECT_EQ(opened, 0);
    // The count stays 0 for machinesList and smartfox, then lobbyReady makes it 1, the repeated
    // smartfox 2 and the unknown name 3.
    for (const char* source : {"machinesList", "smartfox", "lobbyReady", "smartfox", "something else"})
        EventsManager::Instance().Publish<std::string>(NotificationNames::ValidateBeforeLobby, source);
    EXPECT_EQ(opened, 3);
}

}  // namespace
}  // namespace Quimbel
