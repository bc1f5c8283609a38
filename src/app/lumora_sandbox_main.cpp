// The game in a window against the sandbox: its two servers start on free loopback ports, the client's
// hosts are mapped to them, and the same client runs.
#include <exception>
#include <iostream>

#include "app/console_log.h"
#include "app/desktop_bridge.h"
#include "app/sandbox_game.h"
#include "platform/desktop/audio/mixer_audio.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/desktop.h"
#include "sandbox/sandbox.h"

int main(int argc, char** argv) {
    using namespace Quimbel;
    UseConsoleLog(argc, argv);
    try {
        Sandbox::Sandbox sandbox;
        const Sandbox::Sandbox::Ports ports = sandbox.Start(ContentFolder() / "sandbox");
        // A machine's files come at the pace of a slow line, so that its download shows on its icon.
        sandbox.PaceContent(2048);

        Desktop desktop;
        auto audio = OpenAudio(ContentFolder() / "sounds");
        DesktopBridge bridge;
        SandboxGame game(sandbox, ports, desktop.GetGraphics(), *audio, bridge);
        game.App().Start();
        desktop.Run(game.App().GetEngine());
        sandbox.Stop();
    } catch (const std::exception& error) {
        std::cerr << "lumora-sandbox: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
