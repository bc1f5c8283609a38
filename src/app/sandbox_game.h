#pragma once

// For the programs that link the sandbox beside the game; the game's own folders never include it.
#include <string>

#include "app/application.h"
#include "app/sandbox_sign_in.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/gameserver/game_network.h"
#include "platform/net/http/http_client.h"
#include "sandbox/sandbox.h"

namespace Quimbel {

// The game against a sandbox that listens on loopback ports: the game server's hosts, the gateway's
// and the content host (served on the gateway's port, under its own path) lead to those ports, and
// the social network and the store are the sandbox's.
class SandboxGame {
public:
    SandboxGame(Sandbox::Sandbox& sandbox, const Sandbox::Sandbox::Ports& ports, Graphics& graphics,
                AudioDevice& audio, ISystemBridge& system)
        : _network(Network(sandbox.AnsweredHosts(), ports)),
          _app(graphics, audio, system, [this, &sandbox](Injector& project) {
              project.BindInstance<Net::GameNetwork>(_network);
              UseSandboxSocialNetwork(project, [&sandbox](const std::string& provider, const std::string& id,
                                                          const std::string& name) {
                  return sandbox.IssueSocialToken(provider, id, name);
              });
              UseSandboxStore(project);
          }) {
        auto& http = _app.Project().Get<HttpClient>();
        http.MapHost(sandbox.AnsweredHosts().Gateway, ports.Gateway);
        http.MapHost(sandbox.AnsweredHosts().Content, ports.Gateway);
    }
    SandboxGame(const SandboxGame&) = delete;
    SandboxGame& operator=(const SandboxGame&) = delete;

    Application& App() { return _app; }

private:
    static Net::GameNetwork Network(const Sandbox::Hosts& hosts, const Sandbox::Sandbox::Ports& ports) {
        Net::GameNetwork network;
        for (const std::string& host : hosts.GameServer) network.MapHost(host, ports.GameServer);
        return network;
    }

    Net::GameNetwork _network;
    Application _app;
};

}  // namespace Quimbel
