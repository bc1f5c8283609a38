/*
 * Runs the whole application without a player, for scripted walks through its screens. The
 * constructor prepares a home folder, devices and a game network, then builds the application on
 * them. After that, time moves only when Step runs frames of a fixed length. Gestures queue
 * pointer changes and step; those that take a path first check through Reach that the object can
 * be hit. Lookups that must succeed throw JourneyError with a description of what was found
 * instead.
 */
#include "app/journey.h"

#include <fmt/format.h>
#include <chrono>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "core/config/app_config.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/draw/sdl_graphics.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/net/gameserver/game_network.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {
namespace {

// Drops the handlers it is given, so it can never report a connection, a message or a failure.
class SilentCarrier final : public Net::GameServerTransport {
public:
    void Open(const Net::GameServerEndpoint&, Handlers) override {}
    void Send(std::string) override {}
    void Close() override {}
};

std::filesystem::path FreshHome() {
    std::random_device entropy;
    // Two 32-bit draws make one 64-bit number, written as 16 hex digits. The first is widened
    // before the shift, as shifting a 32-bit value by 32 is undefined.
    const auto folder = std::filesystem::temp_directory_path() /
                        fmt::format("lumora-journey-{:016x}", std::uint64_t{entropy()} << 32 | entropy());
    std::filesystem::create_directories(folder);
    return folder;
}

std::string Describe(const Object* object) {
    return object ? object->Path() : std::string("nothing");
}

}  // namespace

Journey::Journey() : Journey(Options{}) {}

Journey::Journey(Options options) : _options(std::move(options)) {
    _ownHome = _options.Home.empty();
    _home = _ownHome ? FreshHome() : _options.Home;
    // Set before the application is built, so that what it looks up through these variables lies
    // in the journey's home. They belong to the process: they replace earlier values and stay set
    // after the journey ends.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
        const auto folder = _home / variable;
        std::filesystem::create_directories(folder);
        ::setenv(variable, folder.c_str(), 1);
    }
    _graphics = std::make_unique<SdlGraphics>(_options.Size);
    _audio = std::make_unique<SilentAudio>((ContentFolder() / "sounds" / "manifest.txt").string());
    _system = std::make_unique<RecordingSystemBridge>();
    _gameNetwork = std::make_unique<Net::GameNetwork>();
    // Unless the journey scripts it, the game server neither answers nor fails: the game waits for
    // it as for a slow network, and nothing about the connection comes between the journey and its
    // screens.
    _gameNetwork->UseCarrier(std::string(AppConfig::SfsProdAddress),
                             [] { return std::make_unique<SilentCarrier>(); });
    // Comes after the silent carrier, so the journey's own setup has the last word, and before the
    // application gets the network.
    if (_options.GameServer) _options.GameServer(*_gameNetwork);
    _app = std::make_unique<Application>(*_graphics, *_audio, *_system, [this](Injector& project) {
        project.BindInstance<Net::GameNetwork>(*_gameNetwork);
        if (_options.Platform) _options.Platform(project);
    });
    // Seeded after construction and before the start, so chance drawn while the application was
    // built doesn't shift what the journey sees.
    Chance().Seed(_options.Seed);
    // The budget for making pictures out of sight never runs out, as on a machine fast enough: how many
    // frames a preparation spans is then the same on every run.
    GetEngine().PrepareClock = [] { return std::chrono::steady_clock::time_point{}; };
    // Written before the first scene loads. When Consented is off nothing is written, so a home
    // that was passed in keeps the answer it holds.
    if (_options.Consented) PlayerPrefsHelper::Set(PlayerPrefsKey::PrivacyApproved, true);
    if (_options.Start) {
        _app->Start();
        // A loaded scene appears at the end of the next frame, so the second frame is the first
        // that runs with it.
        Step(2);
    }
}

Journey::~Journey() {
    // The application holds references to the devices, so it must go before them.
    _app.reset();
    _system.reset();
    _audio.reset();
    _graphics.reset();
    std::error_code ignored;
    // Only a folder made here is removed, never one passed in. The error code keeps a failed
    // removal from throwing out of the destructor.
    if (_ownHome) std::filesystem::remove_all(_home, ignored);
}

Engine& Journey::GetEngine() {
    return _app->GetEngine();
}

const Engine& Journey::GetEngine() const {
    return _app->GetEngine();
}

void Journey::Step(int frames) {
    for (int i = 0; i < frames; ++i) GetEngine().Frame(FrameSeconds);
}

void Journey::Wait(float seconds) {
    // Rounds up to whole frames and runs at least one. With frames of 0.25 s, 0.6 s would give 2.4
    // and so 3 frames; 0 s still gives 1.
    Step(std::max(1, static_cast<int>(std::ceil(seconds / FrameSeconds))));
}

void Journey::WaitUntil(const std::string& name, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and one
    // that comes true on the last frame still counts. The limit is in game time, not real time.
    for (int frame = 0; !condition(); ++frame) {
        if (frame * FrameSeconds > seconds)
            throw JourneyError(fmt::format("Waited {} s for {}", seconds, name));
        Step();
    }
}

void Journey::WaitFor(const std::string& path, float seconds) {
    WaitUntil(
        path + " to show", [&] { return Shows(path); }, seconds);
}

Object* Journey::Find(const std::string& path) const {
    const auto slash = path.find('/');
    // "Menu/Shop/Close" splits into the scene "Menu" and the rest "Shop/Close". Without a slash
    // the whole path is the scene's name.
    const std::string root = path.substr(0, slash);
    for (Object* scene : _app->GetEngine().GetScenes().Roots()) {
        if (scene->Name() != root) continue;
        if (slash == std::string::npos) return scene;
        // A miss doesn't end the search, since another root may have the same name.
        if (Object* found = scene->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object& Journey::Get(const std::string& path) const {
    if (Object* found = Find(path)) return *found;
    std::string scenes;
    for (Object* scene : _app->GetEngine().GetScenes().Roots()) scenes += " " + scene->Name();
    throw JourneyError(fmt::format("No object {}; the scenes are:{}", path, scenes));
}

bool Journey::Shows(const std::string& path) const {
    Object* found = Find(path);
    // Nearly transparent counts as not shown. Whether something else covers the object is not
    // asked here; Reach does that.
    return found && found->ActiveInHierarchy() && found->WorldAlpha() > 0.01f;
}

glm::vec2 Journey::CentreOf(const std::string& path) const {
    Object& object = Get(path);
    if (!object.ActiveInHierarchy()) throw JourneyError(fmt::format("{} is hidden", path));
    return object.ToWorld(object.Size * 0.5f);
}

void Journey::Pointer(Input::PointerChange::Kind kind, glm::vec2 at, glm::vec2 wheel) {
    // Only queues the change; the callers run a frame afterwards.
    GetEngine().GetInput().Queue({kind, at, wheel});
}

glm::vec2 Journey::Reach(const std::string& path) const {
    Object& target = Get(path);
    const glm::vec2 at = CentreOf(path);
    Object* hit = EventSystem::HitTest(GetEngine().GetScenes().Roots(), at);
    Object* handler = EventSystem::HandlerOf(hit);
    // A hit counts when it leads to the same handler as the target, as when a button's label lies
    // under the pointer. Two missing handlers are not a match.
    bool reaches = handler && handler == EventSystem::HandlerOf(&target);
    // It also counts when the hit is the target itself or lies anywhere below it, which covers a
    // target without a handler.
    for (Object* object = hit; object; object = object->Parent()) reaches = reaches || object == &target;
    if (!reaches) {
        throw JourneyError(fmt::format("Can't reach {}: {} is under the pointer at ({:.0f}, {:.0f})", path,
                                       Describe(hit), at.x, at.y));
    }
    return at;
}

void Journey::Tap(const std::string& path) {
    TapAt(Reach(path));
}

void Journey::TapAt(glm::vec2 pixels) {
    Pointer(Input::PointerChange::Kind::Move, pixels);
    Pointer(Input::PointerChange::Kind::Down, pixels);
    // Down and up fall in separate frames, so the game runs once with the pointer pressed.
    Step();
    Pointer(Input::PointerChange::Kind::Up, pixels);
    Step();
}

void Journey::Hold(const std::string& path, float seconds) {
    HoldAt(Reach(path), seconds);
}

void Journey::HoldAt(glm::vec2 pixels, float seconds) {
    Pointer(Input::PointerChange::Kind::Move, pixels);
    Pointer(Input::PointerChange::Kind::Down, pixels);
    Wait(seconds);
    Pointer(Input::PointerChange::Kind::Up, pixels);
    Step();
}

void Journey::Drag(const std::string& path, glm::vec2 byPixels, int frames) {
    DragAt(Reach(path), byPixels, frames);
}

void Journey::DragAt(glm::vec2 from, glm::vec2 byPixels, int frames) {
    Pointer(Input::PointerChange::Kind::Move, from);
    Pointer(Input::PointerChange::Kind::Down, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Each point is measured from the start, so rounding doesn't add up: 90 pixels in 3 frames
        // go to 30, 60 and 90. The cast avoids whole-number division, which would give 0 until the
        // last frame.
        Pointer(Input::PointerChange::Kind::Move, from + byPixels * (static_cast<float>(i) / frames));
        Step();
    }
    Pointer(Input::PointerChange::Kind::Up, from + byPixels);
    Step();
}

void Journey::Scroll(const std::string& path, float notches) {
    ScrollAt(Reach(path), notches);
}

void Journey::ScrollAt(glm::vec2 pixels, float notches) {
    Pointer(Input::PointerChange::Kind::Wheel, pixels, {0, notches});
    Step();
}

void Journey::Type(const std::string& text) {
    GetEngine().GetInput().Type(text);
    Step();
}

void Journey::Press(Key key) {
    GetEngine().GetInput().KeyDown(key);
    Step();
}

std::string Journey::Text(const std::string& path) const {
    Object& object = Get(path);
    if (auto* label = object.GetInChildren<Label>(true)) return label->Text();
    throw JourneyError(fmt::format("{} has no label", path));
}

void Journey::Snapshot(const std::filesystem::path& file) {
    // A test may have moved something since the last frame.
    GetEngine().UpdateLayout();
    // Draws without running a frame, so a snapshot doesn't move the game's time on.
    GetEngine().Render();
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!_graphics->SavePng(file)) throw JourneyError("Couldn't save " + file.string());
}

}  // namespace Quimbel
