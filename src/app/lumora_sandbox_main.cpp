// The game in a window against the sandbox: its two servers start on free loopback ports, the client's
// hosts are mapped to them, and the same client runs.
#include <exception>
#include <iostream>

#include "app/application.h"
#include "app/console_log.h"
#include "app/desktop_bridge.h"
#include "app/sandbox_sign_in.h"
#include "platform/desktop/audio/mixer_audio.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/desktop.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/gameserver/game_network.h"
#include "platform/net/http/http_client.h"
#include "sandbox/sandbox.h"

int main(int argc, char** argv) {
    using namespace Quimbel;
    UseConsoleLog(argc, argv);
    try {
        Sandbox::Sandbox sandbox;
        const Sandbox::Sandbox::Ports ports = sandbox.Start(ContentFolder() / "sandbox");
        // A machine's files come at the pace of a slow line, so that its download shows on its icon.
        sandbox.PaceContent(2048);
        const Sandbox::Hosts& hosts = sandbox.AnsweredHosts();
        Net::GameNetwork network;
        for (const std::string& host : hosts.GameServer) network.MapHost(host, ports.GameServer);

        Desktop desktop;
        auto audio = OpenAudio(ContentFolder() / "sounds");
        DesktopBridge bridge;
        Application app(desktop.GetGraphics(), *audio, bridge, [&](Injector& project) {
            project.BindInstance<Net::GameNetwork>(network);
            UseSandboxSocialNetwork(
                project, [&](const std::string& provider, const std::string& id, const std::string& name) {
                    return sandbox.IssueSocialToken(provider, id, name);
                });
            UseSandboxStore(project);
        });
        app.Project().Get<HttpClient>().MapHost(hosts.Gateway, ports.Gateway);
        // The content host is served on the gateway's port, under its own path.
        app.Project().Get<HttpClient>().MapHost(hosts.Content, ports.Gateway);
        app.Start();
        desktop.Run(app.GetEngine());
        sandbox.Stop();
    } catch (const std::exception& error) {
        std::cerr << "lumora-sandbox: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
