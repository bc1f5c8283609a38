#include "app/project_context_installer.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_provider.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/navigation/navigation_commands.h"
#include "core/startup/addressables_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/net/http/curl_http_client.h"
#include "platform/services/device/device_data_provider.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

void ProjectContextInstaller::InstallBindings() {
    _eventsManager = &EventsManager::Instance();
    _container.BindInstance<EventsManager>(*_eventsManager);
    _container.BindSingle<HttpClient, CurlHttpClient>();
    _container.BindSingle<IDialogProvider, ResourceDialogProvider>();
    _container.BindSingle<ContentBundles>(
        [](Injector&) { return std::make_shared<ContentBundles>(Engine::Current()); });
    // A scene-independent component: the container hands out the one instance and owns nothing.
    _container.BindSingle<AddressablesHelper>([](Injector&) {
        return std::shared_ptr<AddressablesHelper>(std::shared_ptr<void>(), &AddressablesHelper::Instance());
    });
    InitDeviceDataProvider();
    _container.BindSingle<SessionModel>(
        [](Injector& in) { return std::make_shared<SessionModel>(in.Get<EventsManager>()); });
    _container.BindSingle<ScreensAndDialogsModel>();
    InitCommands();
}

void ProjectContextInstaller::Initialize() {
    // The models made at start exist whether anything asks for them or not.
    _container.Get<SessionModel>();
    _container.Get<ScreensAndDialogsModel>();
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
}

}  // namespace Quimbel
