#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/input/input.h"

namespace Quimbel {

class Application;
class Engine;
class Injector;
class Object;
class SdlGraphics;
class SilentAudio;
class RecordingSystemBridge;
namespace Net {
class GameNetwork;
}

class JourneyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the real game headless, as a person would: frames stepped on the injected clock, taps and drags
// through real hit testing, typing, reading labels, waiting for named conditions, pictures of the screen.
// Each journey has a home folder of its own, so that preferences and caches start empty.
class Journey {
public:
    struct Options {
        glm::ivec2 Size{1280, 720};
        std::uint64_t Seed = 1;
        std::filesystem::path Home;  // empty: a fresh temporary folder, removed at the end
        bool Start = true;           // load the first scene and let it settle
        // The player gave the privacy consent on an earlier run, so no consent question covers the
        // first screen; the journeys of a first start clear it.
        bool Consented = true;
        // Sets up the game-server carriers before the game connects, at its start.
        std::function<void(Net::GameNetwork&)> GameServer;
        // Binds the platform's own services before the composition root: a scripted social network,
        // the sandbox's sign-in.
        std::function<void(Injector&)> Platform;
    };

    Journey();
    explicit Journey(Options options);
    ~Journey();

    Application& App() { return *_app; }
    Engine& GetEngine();
    const Engine& GetEngine() const;
    SilentAudio& Audio() { return *_audio; }
    // What the game asked of the operating system: addresses opened, clipboard, quit.
    RecordingSystemBridge& System() { return *_system; }
    const std::filesystem::path& Home() const { return _home; }

    static constexpr float FrameSeconds = 1.0f / 60;
    void Step(int frames = 1);
    void Wait(float seconds);
    // Steps until the condition holds; fails, naming it, when it has not within the time.
    void WaitUntil(const std::string& name, const std::function<bool()>& condition, float seconds = 10);
    void WaitFor(const std::string& path, float seconds = 10);

    // "Scene/Child/Grandchild" from any loaded scene, or "DontDestroyOnLoad/..."; none when absent.
    Object* Find(const std::string& path) const;
    Object& Get(const std::string& path) const;
    bool Shows(const std::string& path) const;

    // Taps the middle of an object; fails, saying what was under the pointer, when something else
    // would get the tap.
    void Tap(const std::string& path);
    void TapAt(glm::vec2 pixels);
    void Hold(const std::string& path, float seconds);
    void Drag(const std::string& path, glm::vec2 byPixels, int frames = 12);
    void Scroll(const std::string& path, float notches);
    // The same at a point of the screen, whatever is there.
    void HoldAt(glm::vec2 pixels, float seconds);
    void DragAt(glm::vec2 pixels, glm::vec2 byPixels, int frames = 12);
    void ScrollAt(glm::vec2 pixels, float notches);
    void Type(const std::string& text);
    void Press(Key key);
    void Back() { Press(Key::Escape); }

    // The text of the label on the object, or of the first one below it.
    std::string Text(const std::string& path) const;
    // Draws the frame and saves it.
    void Snapshot(const std::filesystem::path& file);

private:
    glm::vec2 CentreOf(const std::string& path) const;
    // The middle of an object that a pointer there would reach; fails, naming what is on top, if not.
    glm::vec2 Reach(const std::string& path) const;
    void Pointer(Input::PointerChange::Kind kind, glm::vec2 at, glm::vec2 wheel = {0, 0});

    Options _options;
    std::filesystem::path _home;
    bool _ownHome = false;
    std::unique_ptr<SdlGraphics> _graphics;
    std::unique_ptr<SilentAudio> _audio;
    std::unique_ptr<RecordingSystemBridge> _system;
    std::unique_ptr<Net::GameNetwork> _gameNetwork;
    std::unique_ptr<Application> _app;
};

}  // namespace Quimbel
