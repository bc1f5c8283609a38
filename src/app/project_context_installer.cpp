#include "app/project_context_installer.h"

#include "core/bus/events_manager.h"
#include "core/dialogs/dialog_provider.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/http/curl_http_client.h"
#include "platform/services/device/device_data_provider.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

void ProjectContextInstaller::InstallBindings() {
    _eventsManager = &EventsManager::Instance();
    _container.BindInstance<EventsManager>(*_eventsManager);
    _container.BindSingle<HttpClient, CurlHttpClient>();
    _container.BindSingle<IDialogProvider, ResourceDialogProvider>();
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

void ProjectContextInstaller::InitCommands() {}

}  // namespace Quimbel
