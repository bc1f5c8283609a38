#pragma once

#include "core/bus/events_manager.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

// What the client would tell the hosting page of the web build. The page speaks first everywhere
// (WebGLMessageListener), so this side has nothing to say yet; screens and commands hold it so that
// the web build can give it words without rewiring them.
class WebGLService {
public:
    explicit WebGLService(Injector& injector) : _eventsManager(&injector.Get<EventsManager>()) {}

private:
    [[maybe_unused]] EventsManager* _eventsManager;
};

}  // namespace Quimbel
