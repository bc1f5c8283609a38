#pragma once

#include <memory>

#include "platform/engine/engine.h"

namespace Quimbel {

class ISystemBridge;
namespace Net {
class GameNetwork;
}

// The game as one object on the devices it is given: the engine, the composition root, every scene
// and template, started at the first scene. It can be made and torn down many times in a process.
class Application {
public:
    // `gameNetwork`, when given, carries the game-server connections (the sandbox's, a test's).
    Application(Graphics& graphics, AudioDevice& audio, ISystemBridge& system,
                Net::GameNetwork* gameNetwork = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Engine& GetEngine() { return *_engine; }
    Injector& Project() { return _engine->ProjectInjector(); }
    // Loads the first scene; it appears at the end of the next frame.
    void Start();

private:
    std::unique_ptr<Engine> _engine;
};

}  // namespace Quimbel
