/*
 * Checks what the installer's bindings amount to in a started project: the order of the start-up
 * services, the answers of outside services that the platform lacks, the hooks between the gateway
 * client and the models, and the commands on the bus. The first test starts the fixture with
 * recording services in place. The others build the installer by hand and call InstallBindings,
 * then Initialize where services have to run.
 */
#include "app/project_context_installer.h"

#include "core/analytics/analytics_vo.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "login/services/facebook_service.h"
#include "server/api/api_service.h"
#include "server/connection/connection_status_model.h"
#include "tests/login/outside_fixture.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

using CompositionRoot = Testing::OutsideTest;

TEST_F(CompositionRoot, TheStartUpServicesStartInBindingOrderEachOnce) {
    // One list of calls for every service; the Apple sign-in is seen when its service takes the SDK.
    const auto calls = std::make_shared<std::vector<std::string>>();
    // The three recorders share one list because separate lists would show each service's calls
    // but not the order between services.
    social.Calls = push.Calls = attribution.Calls = calls;
    // Bound before Start, since the factory writes its line at the moment a service asks for the
    // SDK.
    engine->ProjectInjector().BindSingle<IAppleSignIn>([calls](Injector&) {
        calls->push_back("Apple taken");
        return std::make_shared<RecordingAppleSignIn>();
    });
    Start();
    // The whole list is compared, so a call that is missing, repeated or out of place fails the
    // test.
    EXPECT_EQ(*calls,
              (std::vector<std::string>{"Initialize", "Init", "ActivateApp", "Apple taken", "Start"}));
    EXPECT_EQ(attribution.DeveloperKey, AppConfig::AppsFlyerAndroidId);
    EXPECT_EQ(attribution.AppId, AppConfig::AppID);
}

using DesktopServices = Testing::EngineTest;

TEST_F(DesktopServices, EachOutsideServiceSaysItIsUnavailableAndTheSocialLoginCannotStart) {
    Testing::LogCapture log;
    ProjectContextInstaller installer(engine->ProjectInjector());
    installer.InstallBindings();
    installer.Initialize();
    // Each entry is completed below, so "Attribution is" looks for "Attribution is not available"
    // in the log.
    for (const char* service : {"Social sign-in is", "Push notifications are", "Attribution is"}) {
        EXPECT_NE(log.All().find(std::string(service) + " not available"), std::string::npos) << log.All();
    }
    EXPECT_EQ(log.All().find(AppConfig::AppsFlyerAndroidId), std::string::npos)
        << "the key stays out of the log";

    std::vector<Payload> answers;
    EventsManager::Instance().Subscribe<Payload>(NotificationNames::FacebookLoginResponse,
                                                 [&](const Payload& answer) { answers.push_back(answer); });
    engine->ProjectInjector().Get<Services::FacebookService>().Login();
    // No frame is stepped between Login and this check, so the answer has to be published before
    // Login returns.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Is<int>());
}

TEST_F(DesktopServices, TheGatewayClientReachesTheLoginStateThePromotionsAndTheGameServer) {
    ProjectContextInstaller installer(engine->ProjectInjector());
    installer.InstallBindings();
    installer.Initialize();
    Injector& project = engine->ProjectInjector();
    auto& api = project.Get<ApiService>();
    // An assert rather than an expect: the hooks are called below, and the test must end here if
    // one was left unset.
    ASSERT_TRUE(api.KeepLoginRequest && api.VipLevelName && api.LoginToGameServer &&
                api.LogoutFromGameServer);

    api.KeepLoginRequest({.Id = "dev-1", .LoginType = "guest"});
    ASSERT_TRUE(project.Get<ConnectionStatusModel>().TempLoginRequest);
    EXPECT_EQ(project.Get<ConnectionStatusModel>().TempLoginRequest->Id, "dev-1");

    // The hook reads the promotions model at each call: it has no value while LoyaltyParams is
    // unset and gives "Gold" as soon as they are filled in.
    EXPECT_EQ(api.VipLevelName(), std::nullopt);
    project.Get<PromotionsModel>().LoyaltyParams = Api::LoyaltyParams{.VipLevelName = "Gold"};
    EXPECT_EQ(api.VipLevelName(), "Gold");

    Testing::LogCapture log;
    auto& session = project.Get<SessionModel>();
    // Set by hand, as this test has made no connection, so that the logout has a state to clear.
    session.IsLoggedInToSmartfox = true;
    api.LogoutFromGameServer();
    EXPECT_FALSE(session.IsLoggedInToSmartfox);
    api.LoginToGameServer("42", "signature", false);
    EXPECT_NE(log.All().find("SmartFoxService.Logout()"), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("SmartFoxService.Login() address:"), std::string::npos) << log.All();
    EXPECT_EQ(log.All().find("signature"), std::string::npos) << "the signature stays out of the log";
}

TEST_F(DesktopServices, EveryCommandOfTheGameIsMappedOnceUnderItsName) {
    ProjectContextInstaller installer(engine->ProjectInjector());
    installer.InstallBindings();
    const std::vector<std::string> names = EventsManager::Instance().MappedCommands();
    // The exact count notices a command added or dropped; the names below are a sample.
    // InstallBindings alone does the mapping, so this test needs no Initialize.
    EXPECT_EQ(names.size(), 51u);
    for (std::string_view name :
         {NotificationNames::SmartLinkCollectRequest, NotificationNames::SmartLinkCollectResponse,
          NotificationNames::GoBack, NotificationNames::VerifyPaymentAndroid,
          NotificationNames::WebGLPurchaseCoinRequest})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace
}  // namespace Quimbel
