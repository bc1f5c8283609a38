#pragma once

#include <memory>
#include <string_view>

#include "platform/desktop/draw/sdl_graphics.h"

struct SDL_Window;

namespace Quimbel {

class Engine;
namespace Sdl {
class EventReader;
}

// The game's window and its frame loop.
class Desktop {
public:
    // Opens the window; throws when there is no display.
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    SdlGraphics& GetGraphics() { return *_graphics; }
    // Steps and draws frames until the engine is asked to quit, sleeping between frames.
    void Run(Engine& engine);
    // Hands the window's events to the engine, for a caller that runs frames of its own.
    void Pump(Engine& engine);
    void ToggleFullscreen();

private:
    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlGraphics> _graphics;
    std::unique_ptr<Sdl::EventReader> _events;
};

// Opens a web address in the system browser. Anything but http and https is refused.
bool OpenAddress(std::string_view url);
bool CopyToClipboard(std::string_view text);
// Holds off the screen saver, or lets it run again.
void KeepScreenAwake(bool awake);

}  // namespace Quimbel
