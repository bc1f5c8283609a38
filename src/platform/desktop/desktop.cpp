/*
 * Owns the SDL window, feeds its events to the engine and paces the frames, and offers a few
 * system services beside that. Each turn of Run pumps events, steps the engine by the elapsed
 * time, draws, and sleeps out the rest of the frame. Pump lets the event reader pass input to the
 * engine and carries out the quit and fullscreen requests that it returns.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/desktop/event_reader.h"
#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"

namespace Quimbel {

Desktop::Desktop() {
    // Has to be set before the video subsystem starts, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Drawn in software, a frame goes straight to the window: SDL would otherwise pass it through a
    // second, OpenGL renderer, which without a GPU is software too and costs as much again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    _window = SDL_CreateWindow("Lumora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // Copied before the subsystem closes, which may change SDL's error text. The closing is
        // done here because no destructor runs after a throwing constructor.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(_window, 640, 360);
    _graphics = std::make_unique<SdlGraphics>(*_window);
    _events = std::make_unique<Sdl::EventReader>();
}

Desktop::~Desktop() {
    // The graphics were made on the window, so they go first.
    _graphics.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Desktop::ToggleFullscreen() {
    // The mode is read from the window itself, so there is no flag of our own to fall out of step.
    const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Desktop::Pump(Engine& engine) {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    const glm::vec2 output = _graphics->OutputSize();
    // A 1280x720 window with 2560x1440 pixels of output gives a factor of 2 on both axes. The
    // lower bound of 1 prevents a division by zero. Both sizes are read once, before the events,
    // so a resize among them counts from the next call.
    const glm::vec2 pointsToPixels = output / glm::vec2(std::max(width, 1), std::max(height, 1));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (_events->Read(event, engine.GetInput(), pointsToPixels, output)) {
            case Sdl::EventReader::Request::Quit: engine.Quit(); break;
            case Sdl::EventReader::Request::ToggleFullscreen: ToggleFullscreen(); break;
            case Sdl::EventReader::Request::None: break;
        }
    }
}

void Desktop::Run(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    SDL_StartTextInput();
    Clock::time_point last = Clock::now();
    while (!engine.QuitRequested()) {
        const Clock::time_point began = Clock::now();
        Pump(engine);
        // A quit that came with the events skips the last step and drawing.
        if (engine.QuitRequested()) break;
        // The step runs from the start of one frame to the start of the next, sleep included; the
        // first is close to zero.
        engine.Frame(std::chrono::duration<float>(began - last).count());
        engine.Render();
        last = began;
        // A target of 60 puts the next frame about 16.7 ms after this one began; 0 or less counts
        // as 1. After a frame that took longer, the sleep returns at once.
        const auto frame = std::chrono::duration<double>(1.0 / std::max(1, engine.TargetFrameRate));
        std::this_thread::sleep_until(began + std::chrono::duration_cast<Clock::duration>(frame));
    }
    SDL_StopTextInput();
}

bool OpenAddress(std::string_view url) {
    // Takes an unsigned char because std::tolower is undefined for negative values.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string scheme(url.substr(0, url.find(':')));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), lower);
    // For "https" the three characters from index 5 must be "://" and the whole must be longer
    // than 8, so a bare scheme is refused. Without a colon the scheme is the entire text and the
    // test for "://" fails.
    const bool web = (scheme == "http" || scheme == "https") && url.substr(scheme.size(), 3) == "://" &&
                     url.size() > scheme.size() + 3;
    // The address goes to the system's opener as it stands: no spaces or control characters in it.
    const bool plain =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!web || !plain) {
        Log::Warning("Not opening an address that is not a plain http or https one");
        return false;
    }
    // The view need not end in a null character, which SDL's C interface requires, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error(std::string("Cannot open an address: ") + SDL_GetError());
        return false;
    }
    return true;
}

void KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool CopyToClipboard(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Warning(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Quimbel
