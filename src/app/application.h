#pragma once

#include <functional>
#include <memory>

#include "platform/engine/engine.h"

namespace Quimbel {

class ISystemBridge;
class ScreenLog;

// The game as one object on the devices it is given: the engine, the composition root, every scene
// and template, started at the first scene. It can be made and torn down many times in a process.
class Application {
public:
    // Binds what this platform brings of its own (an outside service's stand-in, say) before the
    // composition root fills in the rest.
    using PlatformBindings = std::function<void(Injector& project)>;

    Application(Graphics& graphics, AudioDevice& audio, ISystemBridge& system,
                const PlatformBindings& platform = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Engine& GetEngine() { return *_engine; }
    Injector& Project() { return _engine->ProjectInjector(); }
    // Loads the first scene; it appears at the end of the next frame.
    void Start();

private:
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<ScreenLog> _screenLog;
};

}  // namespace Quimbel
