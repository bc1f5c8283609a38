#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/audio/audio.h"
#include "platform/engine/base/event.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/graphics.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/scenes/scenes.h"

namespace Quimbel {

class Object;
class Camera;

// The frame loop and what it owns. One frame: input, fixed steps, Start and Update, routines, late
// steps, end-of-frame waits, then deferred destruction and scene loads, then layout and drawing.
class Engine {
public:
    static constexpr float DesignHeight = 720;
    static constexpr float LongestFrame = 0.05f;  // a longer one could let a reel cell wrap twice
    static constexpr float FixedStep = 0.02f;
    // A scene loaded to be activated later has its pictures made before its load completes, over at
    // most this many frames; the main thread's part of it (the walk, turning what was made into
    // textures) takes at most this long a frame.
    static constexpr float PrepareSeconds = 0.008f;
    static constexpr int PrepareFrames = 40;

    Engine(Graphics& graphics, AudioDevice& audio);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    Injector& ProjectInjector() { return _project; }
    Scenes& GetScenes() { return *_scenes; }
    const Scenes& GetScenes() const { return *_scenes; }
    RoutineRunner& Routines() { return _routines; }
    Input& GetInput() { return _input; }
    EventSystem& Events() { return _events; }
    Graphics& GetGraphics() { return _graphics; }
    AudioDevice& Audio() { return _audio; }

    // The screen in design units: 720 high, as wide as the window's shape.
    glm::vec2 ScreenSize() const;
    float PixelsPerUnit() const;

    // Steps one frame that took `realSeconds`; clamps it first.
    void Frame(float realSeconds);
    // Draws every scene, laid out as the frame just stepped left them when nothing has run since its
    // layout (the preparation of a scene may have shown something), else laid out again. Code that
    // moves objects between `Frame` and `Render` lays them out itself (`UpdateLayout`).
    void Render();
    // Lays every scene out at once, for code that reads places on the screen before the frame's own
    // layout: of objects shown or made in this frame.
    void UpdateLayout() { LayoutAll(); }

    int TargetFrameRate = 60;
    bool RunInBackground = false;
    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

    void ScheduleCollection() { _collect = true; }

    // Makes the pictures of `object`, to be shown later, out of sight as for a scene loaded without
    // activation but over at most `frames` frames, then calls `done` at the end of a frame's
    // preparation; never if the object goes first.
    void Prepare(Object& object, int frames, std::function<void()> done);
    // What the preparation's budget is measured on: the steady clock, or a journey's own that stands
    // still, so that a seeded run plays the same frames however busy the machine is.
    std::function<std::chrono::steady_clock::time_point()> PrepareClock = [] {
        return std::chrono::steady_clock::now();
    };

    // Raised at the start of every frame, before input: the network clients poll here, so that their
    // replies are handled on the main thread in arrival order.
    Event<> BeforeFrame;

private:
    template <class Hook>
    void Walk(Object& object, Hook hook, std::uint8_t bit, std::uint64_t seen);
    void Step(void (*phase)(Component&), std::uint8_t bit);
    void Collect();
    void LayoutAll();
    void LayoutWorld(Object& root, const Camera& camera, const glm::mat3& screen);
    void PaintTree(Object& object, class Painter& painter, std::uint64_t seen);
    void PrepareScenes();
    void PrepareObjects(std::chrono::steady_clock::time_point deadline);

    struct Preparing {
        Ref<Object> Target;
        int Frames = 0;
        int MostFrames = 0;
        std::function<void()> Done;
    };
    std::vector<Preparing> _preparing;

    Graphics& _graphics;
    std::unique_ptr<class DeferredDevice> _deferred;  // the drawing's calls, kept through its walk
    AudioDevice& _audio;
    Injector _project;
    RoutineRunner _routines;
    Input _input;
    EventSystem _events;
    std::unique_ptr<Scenes> _scenes;
    float _fixedTime = 0;
    bool _collect = false;
    bool _quit = false;
    bool _laidOut = false;  // by the frame's own layout, with nothing run since
};

}  // namespace Quimbel
