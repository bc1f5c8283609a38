#include "app/project_context_installer.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_provider.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/navigation/navigation_commands.h"
#include "core/startup/addressables_helper.h"
#include "login/analytics/send_analytics_command.h"
#include "login/analytics/send_apps_flyer_command.h"
#include "login/services/apple_sign_in_service.h"
#include "login/services/apps_flyer_service.h"
#include "login/services/facebook_service.h"
#include "login/services/push_notification_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/net/http/curl_http_client.h"
#include "platform/services/apple/apple_sign_in.h"
#include "platform/services/attribution/attribution_sdk.h"
#include "platform/services/deeplink/deep_link_sdk.h"
#include "platform/services/device/device_data_provider.h"
#include "platform/services/push/push_sdk.h"
#include "platform/services/social/social_sdk.h"
#include "platform/services/system/system_bridge.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

// A platform that has an outside service of its own (the sandbox, a test) binds it before the
// composition root runs; the desktop has none of them.
template <class Sdk, class Desktop>
void BindUnlessGiven(Injector& container) {
    if (!container.Has<Sdk>()) container.BindSingle<Sdk, Desktop>();
}

}  // namespace

void ProjectContextInstaller::InstallBindings() {
    _eventsManager = &EventsManager::Instance();
    _container.BindInstance<EventsManager>(*_eventsManager);
    InitOutsideServices();
    _container.BindSingle<Services::PushNotificationService>();
    _container.BindSingle<Services::FacebookService>();
    _container.BindSingle<Services::AppleSignInService>();
    _container.BindSingle<HttpClient, CurlHttpClient>();
    _container.BindSingle<IDialogProvider, ResourceDialogProvider>();
    _container.BindSingle<ApiService>();
    _container.BindSingle<ContentBundles>(
        [](Injector&) { return std::make_shared<ContentBundles>(Engine::Current()); });
    // A scene-independent component: the container hands out the one instance and owns nothing.
    _container.BindSingle<AddressablesHelper>([](Injector&) {
        return std::shared_ptr<AddressablesHelper>(std::shared_ptr<void>(), &AddressablesHelper::Instance());
    });
    _container.BindSingle<Services::AppsFlyerService>();
    InitDeviceDataProvider();
    _container.BindSingle<SessionModel>([](Injector& in) {
        auto model = std::make_shared<SessionModel>(in.Get<EventsManager>());
        // The session reads the social network's token straight from its SDK.
        model->CurrentSocialToken = [&sdk = in.Get<ISocialSdk>()]() -> std::optional<SocialAccessToken> {
            const auto token = sdk.CurrentAccessToken();
            if (!token) return std::nullopt;
            return SocialAccessToken{token->TokenString, token->UserId};
        };
        return model;
    });
    _container.BindSingle<ScreensAndDialogsModel>();
    InitCommands();
}

void ProjectContextInstaller::Initialize() {
    // The models made at start exist whether anything asks for them or not.
    _container.Get<SessionModel>();
    _container.Get<ScreensAndDialogsModel>();
    // The start-up services, in binding order. The game-server service and the bets provider belong
    // between the Apple sign-in and the attribution.
    _container.Get<Services::PushNotificationService>().Initialize();
    _container.Get<Services::FacebookService>().Initialize();
    _container.Get<Services::AppleSignInService>().Initialize();
    _container.Get<Services::AppsFlyerService>().Initialize();
}

void ProjectContextInstaller::InitOutsideServices() {
    BindUnlessGiven<IPushSdk, UnavailablePushSdk>(_container);
    BindUnlessGiven<ISocialSdk, UnavailableSocialSdk>(_container);
    BindUnlessGiven<IAppleSignIn, UnavailableAppleSignIn>(_container);
    BindUnlessGiven<IAttributionSdk, UnavailableAttributionSdk>(_container);
    BindUnlessGiven<IDeepLinkSdk, UnavailableDeepLinkSdk>(_container);
}

void ProjectContextInstaller::InitDeviceDataProvider() {
    _container.BindSingle<IDeviceDataProvider, AndroidDeviceDataProvider>();
}

// Each command is one instance of the container, made with its services at the first publish of its
// name; the bus borrows it for each call.
template <class Command>
void ProjectContextInstaller::BindCommand(std::string_view notificationName) {
    _container.BindSingle<Command>();
    _eventsManager->MapCommand(notificationName, [container = &_container] {
        return std::shared_ptr<ICommand>(std::shared_ptr<void>(), &container->Get<Command>());
    });
}

void ProjectContextInstaller::InitCommands() {
    BindCommand<ToggleSettingsCommand>(NotificationNames::SettingsToggle);
    BindCommand<GoBackCommand>(NotificationNames::GoBack);
    BindCommand<GoToScreenCommand>(NotificationNames::GoToScreen);
    BindCommand<SendAnalyticsCommand>(NotificationNames::SendAnalytics);
    BindCommand<SendAppsFlyerCommand>(NotificationNames::SendAppsFlyerEvent);
}

}  // namespace Quimbel
