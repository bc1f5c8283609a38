// The game in a window, against the servers its build settings name.
#include <exception>
#include <iostream>

#include "app/application.h"
#include "app/console_log.h"
#include "app/desktop_bridge.h"
#include "platform/desktop/audio/mixer_audio.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/desktop.h"

int main(int argc, char** argv) {
    using namespace Quimbel;
    // Set up before the try block, so the log is in place by the time the window, the sound or the
    // game can report anything.
    UseConsoleLog(argc, argv);
    try {
        Desktop desktop;
        auto audio = OpenAudio(ContentFolder() / "sounds");
        DesktopBridge bridge;
        // Declared last and so destroyed first, while the graphics, audio and bridge it was handed
        // by reference still exist.
        Application app(desktop.GetGraphics(), *audio, bridge);
        app.Start();
        desktop.Run(app.GetEngine());
    } catch (const std::exception& error) {
        std::cerr << "lumora: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
