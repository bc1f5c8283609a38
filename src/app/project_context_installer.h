#pragma once

#include <string_view>

namespace Quimbel {

class Injector;
class EventsManager;

// The composition root: binds the bus, the services, the models and the commands once, before any
// scene component is made, and fills the bus's command map.
class ProjectContextInstaller {
public:
    explicit ProjectContextInstaller(Injector& container) : _container(container) {}
    void InstallBindings();
    // Initialises the start-up services in binding order; the container does this once it is built.
    void Initialize();

private:
    void InitOutsideServices();
    void InitDeviceDataProvider();
    void InitSmartfoxServer();
    void WireGameServer();
    void InitCommands();
    template <class Command>
    void BindCommand(std::string_view notificationName);

    Injector& _container;
    EventsManager* _eventsManager = nullptr;
};

}  // namespace Quimbel
