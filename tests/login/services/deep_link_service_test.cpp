#include "login/services/deep_link_service.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "tests/login/web/webgl_bridge_fixture.h"

namespace Quimbel {
namespace {

using RewardLinks = Testing::WebBridgeJourney;
using Sent = std::vector<std::pair<std::string, std::string>>;
using Services::DeepLinkService;

TEST_F(RewardLinks, ACodeBeforeSignInWaitsAndTheLatestIsRedeemedOnceTheSessionIsInitialised) {
    Page().Receive("HandleBranchRwrd", "EARLY-1");
    Page().Receive("HandleBranchRwrd", "EARLY-2");
    journey->Step(2);
    EXPECT_EQ(Collected(), Sent{});
    EXPECT_EQ(DeepLinkService::RewardKey(), "EARLY-2");
    EXPECT_TRUE(LoggedHere("]: WebGLMessageListener.HandleBranchRwrd: EARLY-2"));

    Session().SetInitialized(false);
    journey->Step(2);
    EXPECT_EQ(Collected(), Sent{}) << "the session was not initialised";

    SignIn("42");
    EXPECT_EQ(Collected(), (Sent{{"42", "EARLY-2"}}));
    EXPECT_FALSE(DeepLinkService::RewardKey());
    SignIn("42");
    EXPECT_EQ(Collected().size(), 1U) << "the lobby gate opening again finds nothing to redeem";

    Page().Receive("HandleBranchRwrd", "NOW-1");
    Page().Receive("HandleBranchRwrd", "NOW-2");
    journey->Step(2);
    EXPECT_EQ(Collected(), (Sent{{"42", "EARLY-2"}, {"42", "NOW-1"}, {"42", "NOW-2"}}));
    EXPECT_FALSE(DeepLinkService::RewardKey()) << "a code redeemed at once is not kept";
}

TEST_F(RewardLinks, ACodeAfterALogoutWaitsForTheNextCustomer) {
    SignIn("42");
    Session().ClearRelevantParams();
    // The login screen starts again after a logout, and with it the link SDK's session.
    const int sessions = links.Sessions;
    DeepLinks().Initialize();
    EXPECT_EQ(links.Sessions, sessions + 1);
    ASSERT_TRUE(Session().Initialized()) << "a logout leaves the session initialised";

    Page().Receive("HandleBranchRwrd", "LATE-1");
    journey->Step(2);
    EXPECT_EQ(Collected(), Sent{}) << "nothing goes out without a customer";
    EXPECT_EQ(DeepLinkService::RewardKey(), "LATE-1");

    SignIn("77");
    EXPECT_EQ(Collected(), (Sent{{"77", "LATE-1"}})) << "one redemption, however often the screen started";
}

TEST_F(RewardLinks, ALinkKeepsItsParametersAndItsCodeGoesTheSameWay) {
    std::vector<std::string> errors;
    EventsManager::Instance().Subscribe<AnalyticsVo>(
        NotificationNames::SendAnalytics, [&](const AnalyticsVo& vo) {
            if (vo.TriggerEventName == AnalyticsConsts::BranchLinkError) errors.push_back(vo.Value);
        });
    ASSERT_TRUE(links.Deliver({{"rwrd", std::string("LINK-1")}, {"campaign", std::string("spring")}}));
    journey->Step(2);
    EXPECT_EQ(Collected(), Sent{}) << "nobody is signed in yet";
    EXPECT_EQ(DeepLinkService::RewardKey(), "LINK-1");
    ASSERT_TRUE(Session().DeepLinkParams().Find("campaign"));

    SignIn("42");
    EXPECT_EQ(Collected(), (Sent{{"42", "LINK-1"}}));
    links.Deliver({{"rwrd", std::int64_t{7}}});
    journey->Step(2);
    EXPECT_EQ(Collected(), (Sent{{"42", "LINK-1"}, {"42", "7"}})) << "a signed-in player's code goes at once";

    links.Deliver({}, std::string("Link expired"));
    links.Deliver({{"rwrd", nullptr}});
    journey->Step(2);
    EXPECT_EQ(errors, std::vector<std::string>{"Link expired"});
    EXPECT_EQ(Collected().size(), 2U) << "neither an error nor a null code redeems anything";
    EXPECT_TRUE(LoggedHere("the link's reward code is empty"));
    EXPECT_FALSE(DeepLinkService::RewardKey());
}

}  // namespace
}  // namespace Quimbel
