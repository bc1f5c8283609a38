/*
 * Assembles the game on the devices it is given and takes it apart again. Construction fills the
 * project's injector, then registers scenes and content; Start only asks for scene 0.
 */
#include "app/application.h"

#include "app/project_context_installer.h"
#include "app/screen_log.h"
#include "platform/desktop/content_folder.h"
#include "platform/engine/base/app_local.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/services/system/system_bridge.h"
#include "scenes/catalogue.h"
#include "slots/machine/machine_file.h"

namespace Quimbel {

Application::Application(Graphics& graphics, AudioDevice& audio, ISystemBridge& system,
                         const PlatformBindings& platform)
    : _engine(std::make_unique<Engine>(graphics, audio)) {
    MachineFiles::SetContentFolder(ContentFolder());
    Project().BindInstance<ISystemBridge>(system);
    // The platform's bindings go in before the installer's, and all of them before Initialize.
    if (platform) platform(Project());
    ProjectContextInstaller installer(Project());
    installer.InstallBindings();
    installer.Initialize();
    RegisterScenes(_engine->GetScenes());
    RegisterContent(Project().Get<ContentBundles>());
    _screenLog = std::make_unique<ScreenLog>(*_engine);
}

Application::~Application() {
    // The screen log was made on the engine, so it goes first.
    _screenLog.reset();
    _engine.reset();
    // What would be statics go with the application, so that the next one starts afresh.
    ResetAppLocals();
}

void Application::Start() {
    _engine->GetScenes().Load(0, LoadMode::Single);
}

}  // namespace Quimbel
