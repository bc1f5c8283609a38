/*
 * Sets the application going in Start, with the keep-alive routine, the lobby download and the
 * music request, then refreshes the percentage text each frame. The download belongs to
 * AddressablesHelper, so this screen holds no progress of its own.
 */
#include "core/startup/init_screen.h"

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/startup/addressables_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

void InitScreen::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    // Either service may be absent: without the bus no music is requested.
    _eventsManager = injector.TryGet<EventsManager>();
    gameServer = injector.TryGet<IServerKeepAlive>();
}

void InitScreen::Start() {
    Engine& engine = Engine::Current();
    engine.TargetFrameRate = 60;
    StartRoutine(KeepAlive());
    engine.RunInBackground = true;
    AddressablesHelper::Instance().InitLobbyAssets();
    if (_eventsManager) {
        _eventsManager->Publish("SoundManager/PlayAudio",
                                AudioRequestPayload(0.1f, InitMusic, AudioType::Music, true, false, false));
    }
}

void InitScreen::Update() {
    // No check is needed here, since the helper skips a missing label.
    AddressablesHelper::Instance().ShowPercentage(PercentageText);
}

// Without a connection there is nothing to keep alive and the routine ends at once.
Routine InitScreen::KeepAlive() {
    while (gameServer) {
        // The first ping goes out at once, and the reference is tested again after each 15-second
        // wait.
        gameServer->PingServer();
        co_await Seconds{15};
    }
}

}  // namespace Quimbel
