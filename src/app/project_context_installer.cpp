/*
 * Builds the game's object graph in two passes over one container. The first pass registers how
 * each service, model and command is made and maps notification names to commands on the bus; the
 * second makes the objects that must exist from the start, joins the gateway client to the
 * game-server side and then starts the services. The order matters: a platform's own bindings come
 * before the first pass, and the joining comes before the service that connects at once. The
 * closures registered here hold plain pointers or references to the container and its objects, so
 * they work only while the container lives.
 */
#include "app/project_context_installer.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/config/app_config.h"
#include "core/dialogs/dialog_provider.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "core/navigation/navigation_commands.h"
#include "core/startup/addressables_helper.h"
#include "lobby/commands/lobby_commands.h"
#include "login/analytics/send_analytics_command.h"
#include "login/analytics/send_apps_flyer_command.h"
#include "login/apple_login_commands.h"
#include "login/campaigns/campaign_trigger_command.h"
#include "login/intake/intake_commands.h"
#include "login/lobby_gate.h"
#include "login/login_commands.h"
#include "login/logout_command.h"
#include "login/services/apple_sign_in_service.h"
#include "login/services/apps_flyer_service.h"
#include "login/services/deep_link_service.h"
#include "login/services/facebook_service.h"
#include "login/services/push_notification_service.h"
#include "login/social_login_commands.h"
#include "login/web/web_commands.h"
#include "login/web/web_login_response.h"
#include "login/web/webgl_message_listener.h"
#include "login/web/webgl_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/storage/paths.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/net/bundles/http_bundle_fetcher.h"
#include "platform/net/gameserver/game_network.h"
#include "platform/net/http/curl_http_client.h"
#include "platform/services/apple/apple_sign_in.h"
#include "platform/services/attribution/attribution_sdk.h"
#include "platform/services/deeplink/deep_link_sdk.h"
#include "platform/services/device/device_data_provider.h"
#include "platform/services/push/push_sdk.h"
#include "platform/services/social/social_sdk.h"
#include "platform/services/store/store_service.h"
#include "platform/services/system/system_bridge.h"
#include "rooms/chat/send_public_message_command.h"
#include "server/api/api_service.h"
#include "server/connection/connection_status_model.h"
#include "server/connection/smart_fox_server_connection.h"
#include "server/connection/smart_fox_service.h"
#include "server/offline/dummy_game_server.h"
#include "slots/bets/bets_data_provider.h"
#include "slots/lottery/lottery_helper.h"
#include "slots/machine/load_machine_command.h"
#include "store/coin_store/coin_store_dialog.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/verify_payment_commands.h"
#include "store/purchase/webgl_purchase_commands.h"
#include "store/rewards/reward_commands.h"

namespace Quimbel {
namespace {

// A platform that has an outside service of its own (the sandbox, a test) binds it before the
// composition root runs; the desktop has none of them.
template <class Sdk, class Desktop>
void BindUnlessGiven(Injector& container) {
    // Whatever was bound first stays. When a sandbox has already bound ISocialSdk, Has answers
    // true and the unavailable version is not bound at all, which is why a platform's bindings
    // must come before this runs.
    if (!container.Has<Sdk>()) container.BindSingle<Sdk, Desktop>();
}

}  // namespace

// Registers only; the objects themselves are made when something first asks for them. A factory
// may therefore ask for a type that is bound further down, as long as nobody calls Get before this
// method has finished.
void ProjectContextInstaller::InstallBindings() {
    // Has to be set before InitCommands at the end, since BindCommand maps every name through this
    // pointer and it is null until now.
    _eventsManager = &EventsManager::Instance();
    // The container hands out the very bus that EventsManager::Instance() returns, so code that
    // takes it by injection and code that reaches it directly publish to the same command map.
    _container.BindInstance<EventsManager>(*_eventsManager);
    InitOutsideServices();
    _container.BindSingle<Services::PushNotificationService>();
    _container.BindSingle<Services::FacebookService>();
    _container.BindSingle<Services::AppleSignInService>();
    // Unlike the game network below, the HTTP client is bound without asking for an earlier one. A
    // sandbox keeps this client and redirects it afterwards with MapHost, once the application has
    // been built.
    _container.BindSingle<HttpClient, CurlHttpClient>();
    // The sandbox and tests bring their own carriers for the game server.
    if (!_container.Has<Net::GameNetwork>()) _container.BindSingle<Net::GameNetwork>();
    _container.BindSingle<SmartFoxService>();
    _container.BindSingle<IDialogProvider, ResourceDialogProvider>();
    // A factory rather than a plain pair of types, because the server is built from the bus, which
    // is looked up when the server is first made.
    _container.BindSingle<IGameServer>(
        [](Injector& in) { return std::make_shared<DummyGameServer>(in.Get<EventsManager>()); });
    _container.BindSingle<ApiService>();
    _container.BindSingle<WebGLService>();
    // Reached through its Instance by the hosting page; the container hands out the one instance.
    _container.BindSingle<WebGLMessageListener>([](Injector&) {
        // An empty owner with a real address: the pointer can be used, but letting go of it
        // deletes nothing. An ordinary shared_ptr here would delete an object that the container
        // did not create.
        return std::shared_ptr<WebGLMessageListener>(std::shared_ptr<void>(),
                                                     &WebGLMessageListener::Instance());
    });
    _container.BindSingle<Services::DeepLinkService>();
    // Runs at the first request for the bundles, not while bindings are installed, so an engine
    // must be current by that time; both the bundles and their fetcher are built on it.
    _container.BindSingle<ContentBundles>([](Injector& in) {
        auto bundles = std::make_shared<ContentBundles>(Engine::Current());
        // The machines' bundles come from the content server, which lists them first; each is
        // installed in the cache under its address.
        auto fetcher = std::make_shared<HttpBundleFetcher>(
            Engine::Current(), [&in]() -> HttpClient& { return in.Get<HttpClient>(); }, Paths::Cache());
        // The bundles and the catalogue closure below share this fetcher, so it lives as long as
        // either needs it. The function it was given captures the container by reference and is
        // valid only while the container is.
        bundles->SetFetcher(fetcher);
        // The bundles arrive as an argument instead of being captured: a closure stored in them
        // that also owned them would keep them alive for ever. The file name is appended with no
        // separator, so any slash before it has to come from ContentUrl.
        bundles->CatalogueSource = [fetcher](ContentBundles& self) {
            fetcher->LoadCatalogue(self, std::string(AppConfig::ContentUrl) + "catalogue.json");
        };
        return bundles;
    });
    // A scene-independent component: the container hands out the one instance and owns nothing.
    _container.BindSingle<AddressablesHelper>([](Injector&) {
        return std::shared_ptr<AddressablesHelper>(std::shared_ptr<void>(), &AddressablesHelper::Instance());
    });
    _container.BindSingle<BetsDataProvider>();
    // Owned by nobody here, like the helper above. WireGameServer calls LotteryHelper::Instance()
    // directly and reaches the same object.
    _container.BindSingle<LotteryHelper>([](Injector&) {
        return std::shared_ptr<LotteryHelper>(std::shared_ptr<void>(), &LotteryHelper::Instance());
    });
    _container.BindSingle<Services::AppsFlyerService>();
    InitDeviceDataProvider();
    InitSmartfoxServer();
    _container.BindSingle<SfsPushEvents>();
    _container.BindSingle<ConnectionStatusModel>();
    _container.BindSingle<IKickedDialogServer, KickedDialogServer>();
    // Making the session also makes the social SDK, because the capture below looks it up at once.
    // The closure then keeps a reference to it, so the SDK has to outlive the model.
    _container.BindSingle<SessionModel>([](Injector& in) {
        auto model = std::make_shared<SessionModel>(in.Get<EventsManager>());
        // The session reads the social network's token straight from its SDK.
        model->CurrentSocialToken = [&sdk = in.Get<ISocialSdk>()]() -> std::optional<SocialAccessToken> {
            // Asked again on each call and never stored, so a sign-in or sign-out since the last
            // call shows at once. With no token the session gets an empty optional, not a token
            // with empty fields.
            const auto token = sdk.CurrentAccessToken();
            if (!token) return std::nullopt;
            return SocialAccessToken{token->TokenString, token->UserId};
        };
        return model;
    });
    _container.BindSingle<SlotMachineModel>();
    _container.BindSingle<ScreensAndDialogsModel>();
    _container.BindSingle<PromotionsModel>();
    _container.BindSingle<EliminationModel>();
    InitCommands();
}

// Needs InstallBindings to have run. It works in three steps: make the long-lived objects, wire
// them together, then start the services. Starting a service earlier could let it act before its
// listeners and callbacks exist.
void ProjectContextInstaller::Initialize() {
    // What is made at start exists whether anything asks for it or not; the push listener takes the
    // connection as it is made.
    _container.Get<BaseServerConnection>();
    _container.Get<SfsPushEvents>();
    _container.Get<ConnectionStatusModel>();
    _container.Get<SessionModel>();
    _container.Get<SlotMachineModel>();
    _container.Get<ScreensAndDialogsModel>();
    _container.Get<PromotionsModel>();
    _container.Get<EliminationModel>();
    // Must come before SmartFoxService is initialised below: that call connects at once, and the
    // callbacks set here, InitializeLottery among them, have to be in place by then.
    WireGameServer();
    // The start-up services, in binding order. The game-server service connects at once.
    _container.Get<Services::PushNotificationService>().Initialize();
    _container.Get<Services::FacebookService>().Initialize();
    _container.Get<Services::AppleSignInService>().Initialize();
    // By now the push listener, the connection status and the session have been made above, so
    // they are there before the connection starts.
    _container.Get<SmartFoxService>().Initialize();
    _container.Get<BetsDataProvider>().Initialize();
    _container.Get<Services::AppsFlyerService>().Initialize();
}

// Gives each outside interface an unavailable version unless the platform brought a real one, so
// later lookups, such as the session's for ISocialSdk, find a binding everywhere.
void ProjectContextInstaller::InitOutsideServices() {
    BindUnlessGiven<IPushSdk, UnavailablePushSdk>(_container);
    BindUnlessGiven<ISocialSdk, UnavailableSocialSdk>(_container);
    BindUnlessGiven<IAppleSignIn, UnavailableAppleSignIn>(_container);
    BindUnlessGiven<IAttributionSdk, UnavailableAttributionSdk>(_container);
    BindUnlessGiven<IDeepLinkSdk, UnavailableDeepLinkSdk>(_container);
    BindUnlessGiven<Store::IStoreService, Store::UnavailableStoreService>(_container);
    // Bound without the check, since it is the game's own state and not a service that a platform
    // supplies.
    _container.BindSingle<PurchaseState>();
}

void ProjectContextInstaller::InitDeviceDataProvider() {
    _container.BindSingle<IDeviceDataProvider, AndroidDeviceDataProvider>();
}

void ProjectContextInstaller::InitSmartfoxServer() {
    _container.BindSingle<BaseServerConnection, SmartFoxServerConnection>();
    // An alias, not a second single: whoever asks for IServerKeepAlive gets the same connection as
    // those who ask for BaseServerConnection. Binding it as a single of its own would give the
    // keep-alive a separate connection.
    _container.BindAlias<IServerKeepAlive, BaseServerConnection>();
}

// What the gateway client reaches on the game-server side.
void ProjectContextInstaller::WireGameServer() {
    // The lookups happen once, here, and the callbacks copy the resulting pointers. They stay
    // usable after this method returns because the container, not this method, owns the objects.
    auto& api = _container.Get<ApiService>();
    auto* status = &_container.Get<ConnectionStatusModel>();
    auto* service = &_container.Get<SmartFoxService>();
    auto* promotions = &_container.Get<PromotionsModel>();
    // Keeps a copy of the request, and only the latest: a second login overwrites the first.
    api.KeepLoginRequest = [status](const Api::ApiLoginRequest& request) {
        status->TempLoginRequest = request;
    };
    api.LoginToGameServer = [service](const std::string& cmsId, const std::string& cmsSignature, bool force) {
        service->Login(cmsId, cmsSignature, force);
    };
    api.LogoutFromGameServer = [service] { service->Logout(); };
    // Set on the game-server service, whereas the other callbacks here are set on the gateway
    // client.
    service->InitializeLottery = [] { LotteryHelper::Instance().Initialize(); };
    // Looks at the promotions when called, not now, so it follows later changes to them. Missing
    // LoyaltyParams and a VipLevelName that is not set both come out as no value.
    api.VipLevelName = [promotions]() -> std::optional<std::string> {
        return promotions->LoyaltyParams ? promotions->LoyaltyParams->VipLevelName : std::nullopt;
    };
}

// Each command is one instance of the container, made with its services at the first publish of its
// name; the bus borrows it for each call.
template <class Command>
void ProjectContextInstaller::BindCommand(std::string_view notificationName) {
    // The template's body is in this source file, so commands can be bound only from here.
    _container.BindSingle<Command>();
    // Captures the container's address and not the installer, so the mapping does not depend on
    // the installer still being there when a name is published.
    _eventsManager->MapCommand(notificationName, [container = &_container] {
        // The pointer owns nothing, so the bus dropping it after a call leaves the command alive.
        // Every publish of the name reaches the same instance, and anything a command keeps in its
        // fields is still there the next time.
        return std::shared_ptr<ICommand>(std::shared_ptr<void>(), &container->Get<Command>());
    });
}

// Pairs each notification with one command. No command type appears twice, which matters because
// BindCommand also binds the type as a single; a second name for the same command would bind it
// again.
void ProjectContextInstaller::InitCommands() {
    BindCommand<ValidateBeforeLoginCommand>(NotificationNames::ValidateBeforeLogin);
    BindCommand<GuestLoginRequestCommand>(NotificationNames::GuestLoginStart);
    BindCommand<FacebookLoginRequestCommand>(NotificationNames::FacebookLoginStart);
    BindCommand<FacebookLoginResponseCommand>(NotificationNames::FacebookLoginResponse);
    BindCommand<AppleLoginRequestCommand>(NotificationNames::AppleLoginRequest);
    BindCommand<AppleLoginResponseCommand>(NotificationNames::AppleLoginResponse);
    BindCommand<LoginResponseCommand>(NotificationNames::LoginResponse);
    BindCommand<LoginCompleteCommand>(NotificationNames::LoginComplete);
    BindCommand<ValidateBeforeLobbyCommand>(NotificationNames::ValidateBeforeLobby);
    BindCommand<ToggleSettingsCommand>(NotificationNames::SettingsToggle);
    BindCommand<GoBackCommand>(NotificationNames::GoBack);
    BindCommand<GoToScreenCommand>(NotificationNames::GoToScreen);
    BindCommand<PromotionsResponseCommand>(NotificationNames::PromotionsResponse);
    BindCommand<MachinesListResponseCommand>(NotificationNames::MachinesListResponse);
    BindCommand<SendAnalyticsCommand>(NotificationNames::SendAnalytics);
    BindCommand<SendAppsFlyerCommand>(NotificationNames::SendAppsFlyerEvent);
    BindCommand<LogoutRequestCommand>(NotificationNames::LogoutStart);
    BindCommand<WebGLLoginRequestCommand>(NotificationNames::WebGLLoginRequest);
    BindCommand<WebGLLoginResponseCommand>(NotificationNames::WebGLLoginResponse);
    BindCommand<WebGLSharePostRequestCommand>(NotificationNames::WebGLSharePostRequest);
    BindCommand<WebGLReadyRequestCommand>(NotificationNames::WebGLReady);
    // The command's spelling differs from the notification's, so a search for one does not find
    // the other.
    BindCommand<SfsCampgainTriggerCommand>(NotificationNames::SfsCampaignTrigger);
    BindCommand<LoadMachineCommand>(NotificationNames::LoadMachine);
    BindCommand<ContestUpdateRequestCommand>(NotificationNames::ContestUpdate);
    BindCommand<RudeStateRequestCommand>(NotificationNames::GetRudeState);
    BindCommand<DailyWheelCollectedCommand>(NotificationNames::DailyWheelCollected);
    BindCommand<WhatsHotRequestCommand>(NotificationNames::WhatsHotRequest);
    BindCommand<WhatsHotResponseCommand>(NotificationNames::WhatsHotResponse);
    BindCommand<GemClubDataRequestCommand>(NotificationNames::GemClubDataRequest);
    BindCommand<GemClubDataResponseCommand>(NotificationNames::GemClubDataResponse);
    BindCommand<PromoBoxRequestCommand>(NotificationNames::PromoBoxRequest);
    // Answers to LobbyPromotionsResponse, although its request two names earlier is
    // PromoBoxRequest.
    BindCommand<PromoBoxResponseCommand>(NotificationNames::LobbyPromotionsResponse);
    BindCommand<CollectGemClubBonusGameRequestCommand>(NotificationNames::CollectGemClubBonusGameRequest);
    BindCommand<CollectGemClubBonusGameResponseCommand>(NotificationNames::CollectGemClubBonusGameResponse);
    BindCommand<SendPublicMessageCommand>(NotificationNames::SendPublicMessage);
    BindCommand<StoreResponseCommand>(NotificationNames::StoreResponse);
    BindCommand<SpecialOfferBonusRequestCommand>(NotificationNames::SpecialOfferBonusCollectRequest);
    BindCommand<CollectCampaignBonusRequestCommand>(NotificationNames::CollectCampaignBonusRequest);
    BindCommand<CollectCampaignBonusResponseCommand>(NotificationNames::CollectCampaignBonusResponse);
    BindCommand<CollectPersonalOfferRequestCommand>(NotificationNames::CollectPersonalOfferRequest);
    BindCommand<CollectPersonalOfferResponseCommand>(NotificationNames::CollectPersonalOfferResponse);
    BindCommand<SmartLinkCollectRequestCommand>(NotificationNames::SmartLinkCollectRequest);
    BindCommand<SmartLinkCollectResponseCommand>(NotificationNames::SmartLinkCollectResponse);
    // Both payment checks are mapped on every platform; the name that is published decides which
    // one runs.
    BindCommand<VerifyPaymentAndroidCommand>(NotificationNames::VerifyPaymentAndroid);
    BindCommand<VerifyPaymentAppleCommand>(NotificationNames::VerifyPaymentApple);
    BindCommand<WebGLPurchaseCoinRequestCommand>(NotificationNames::WebGLPurchaseCoinRequest);
    BindCommand<WebGLPurchaseCoinResponseCommand>(NotificationNames::WebGLPurchaseCoinResponse);
    BindCommand<WebGLPurchaseFireSpinRequestCommand>(NotificationNames::WebGLPurchaseFireSpinRequest);
    BindCommand<WebGLPurchaseFireSpinResponseCommand>(NotificationNames::WebGLPurchaseFireSpinResponse);
    // The special offer's notifications say Buy where the commands say Purchase.
    BindCommand<WebGLPurchaseSpecialOfferRequestCommand>(NotificationNames::WebGLBuySpecialOfferRequest);
    BindCommand<WebGLPurchaseSpecialOfferResponseCommand>(NotificationNames::WebGLBuySpecialOfferResponse);
}

}  // namespace Quimbel
