#pragma once

#include "core/base/base_behaviour.h"
#include "core/base/server_keep_alive.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class EventsManager;

// The start-up screen: sets the frame rate, plays the start-up music, starts the lobby download and
// shows its percentage, and keeps the game-server connection alive while it is up.
class InitScreen final : public BaseBehaviour {
public:
    ClipRef InitMusic;
    Ref<Label> PercentageText;
    // The game-server connection as it was when the screen was made; none when there was none.
    Ref<IServerKeepAlive> gameServer;

protected:
    void Inject(Injector& injector) override;
    void Start() override;
    void Update() override;

private:
    Routine KeepAlive();

    EventsManager* _eventsManager = nullptr;
};

}  // namespace Quimbel
