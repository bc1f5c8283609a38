#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "platform/engine/world/camera.h"

namespace Quimbel {
namespace {

Engine* current = nullptr;

using Clock = std::chrono::steady_clock;

// Passes on the making of pictures and texts, asked for soon, and draws nothing; counts those that
// are still being made.
class PreparingDevice final : public Graphics {
public:
    explicit PreparingDevice(Graphics& device) : _device(device) {}

    // What was asked for and is not yet made.
    int Waiting() const { return _waiting; }

    glm::ivec2 OutputSize() const override { return _device.OutputSize(); }
    TextureRef Picture(std::string_view name, glm::ivec2 pixels, Making) override {
        return Counted(_device.Picture(name, pixels, Making::Soon));
    }
    TextureRef Svg(std::string_view document, glm::ivec2 pixels, Making) override {
        return Counted(_device.Svg(document, pixels, Making::Soon));
    }
    TextureRef Decode(std::span<const std::uint8_t> bytes, Making) override {
        return Counted(_device.Decode(bytes, Making::Soon));
    }
    TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making) override {
        return Counted(_device.Decode(bytes, pixels, Making::Soon));
    }
    TextureRef Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels,
                    Making) override {
        return Counted(_device.Text(utf8, style, pixelsPerUnit, wrapPixels, Making::Soon));
    }
    bool Pending() const override { return _device.Pending(); }
    glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                          float wrapPixels) override {
        return _device.MeasureText(utf8, style, pixelsPerUnit, wrapPixels);
    }
    void Clear(Color) override {}
    void Draw(const Texture&, const Quad&, Color) override {}
    void Fill(const Quad&, Color) override {}
    void Clip(std::optional<glm::vec4>) override {}
    void Present() override {}
    bool SavePng(const std::filesystem::path&) override { return false; }

private:
    TextureRef Counted(TextureRef texture) {
        if (!texture && _device.Pending()) ++_waiting;
        return texture;
    }

    Graphics& _device;
    int _waiting = 0;
};

}  // namespace

// Keeps the draw calls of a walk and hands them to the device once the walk is through, making
// passed on at once: drawing between the walk's steps would push the objects it reads out of the
// processor's caches. A drawn texture is its graphic's own, which keeps it through the frame.
class DeferredDevice final : public Graphics {
public:
    explicit DeferredDevice(Graphics& device) : _device(device) {}

    glm::ivec2 OutputSize() const override { return _device.OutputSize(); }
    TextureRef Picture(std::string_view name, glm::ivec2 pixels, Making when) override {
        return _device.Picture(name, pixels, when);
    }
    TextureRef Svg(std::string_view document, glm::ivec2 pixels, Making when) override {
        return _device.Svg(document, pixels, when);
    }
    TextureRef Decode(std::span<const std::uint8_t> bytes, Making when) override {
        return _device.Decode(bytes, when);
    }
    TextureRef Decode(std::span<const std::uint8_t> bytes, glm::ivec2 pixels, Making when) override {
        return _device.Decode(bytes, pixels, when);
    }
    TextureRef Text(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, float wrapPixels,
                    Making when) override {
        return _device.Text(utf8, style, pixelsPerUnit, wrapPixels, when);
    }
    bool Pending() const override { return _device.Pending(); }
    glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                          float wrapPixels) override {
        return _device.MeasureText(utf8, style, pixelsPerUnit, wrapPixels);
    }
    void Clear(Color color) override { _device.Clear(color); }
    void Draw(const Texture& texture, const Quad& where, Color tint) override {
        _calls.push_back({Kind::Draw, &texture, where, tint, std::nullopt});
    }
    void Fill(const Quad& where, Color color) override {
        _calls.push_back({Kind::Fill, nullptr, where, color, std::nullopt});
    }
    void Clip(std::optional<glm::vec4> rect) override {
        _calls.push_back({Kind::Clip, nullptr, {}, {}, rect});
    }
    void Present() override { _device.Present(); }
    bool SavePng(const std::filesystem::path& file) override { return _device.SavePng(file); }

    // Hands the kept calls to the device in their order.
    void Flush() {
        for (const Call& call : _calls) {
            switch (call.What) {
                case Kind::Draw: _device.Draw(*call.Picture, call.Where, call.Tint); break;
                case Kind::Fill: _device.Fill(call.Where, call.Tint); break;
                case Kind::Clip: _device.Clip(call.Rect); break;
            }
        }
        _calls.clear();
    }

private:
    enum class Kind : std::uint8_t { Draw, Fill, Clip };
    struct Call {
        Kind What;
        const Texture* Picture;
        Quad Where;
        Color Tint;
        std::optional<glm::vec4> Rect;
    };
    Graphics& _device;
    std::vector<Call> _calls;
};

namespace {

// Paints the graphics under `object` as the frame would once it is shown, until `deadline`; whether it
// got through them all. What hides the root itself (an inactive scene, a dialog's clear tint) is not
// what the frame will show, so only the opacity from the root down counts.
bool PrepareTree(Object& object, Painter& painter, const std::function<Clock::time_point()>& now,
                 Clock::time_point deadline, float alpha, bool root) {
    if (!root) alpha *= object.Alpha;
    if (object.IsDestroyed() || alpha <= 0.001f) return true;
    if (!root && !object.ActiveSelf()) {
        if (!object.PrepareHidden || !object.Parent()) return true;
        // The frame's layout passes over what is hidden.
        const Object& parent = *object.Parent();
        object.Layout(parent.World(), parent.Size, parent.WorldAlpha());
    }
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.PaintRole() != Component::Role::Graphic || !component.Enabled()) continue;
        if (now() > deadline) return false;
        Log::Contain([&] { static_cast<Graphic&>(component).Paint(painter); });
    }
    const bool masked = object.Masked();
    if (masked) painter.PushClip(object);
    bool all = true;
    for (std::size_t i = 0; all && i < object.Children().size(); ++i)
        all = PrepareTree(*object.Children()[i], painter, now, deadline, alpha, false);
    if (masked) painter.PopClip();
    return all;
}

}  // namespace

// The hooks are private to components; the engine is their one caller.
struct EngineHooks {
    static void Start(Component& c) {
        if (c._started) return;
        c._started = true;
        c.Start();
    }
    static void Update(Component& c) {
        Start(c);
        c.Update();
    }
    static void Fixed(Component& c) {
        if (c._started) c.FixedUpdate();
    }
    static void Late(Component& c) {
        if (c._started) c.LateUpdate();
    }
};

Engine::Engine(Graphics& graphics, AudioDevice& audio)
    : _graphics(graphics), _deferred(std::make_unique<DeferredDevice>(graphics)), _audio(audio) {
    if (current) throw std::logic_error("An engine is already running");
    current = this;
    _scenes = std::make_unique<Scenes>(_project);
    _scenes->Process(ScreenSize());
}

Engine::~Engine() {
    _scenes->DestroyAll();
    _scenes.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

float Engine::PixelsPerUnit() const {
    return std::max(1, _graphics.OutputSize().y) / DesignHeight;
}

glm::vec2 Engine::ScreenSize() const {
    const glm::ivec2 pixels = _graphics.OutputSize();
    return {pixels.x / PixelsPerUnit(), DesignHeight};
}

namespace {

// Whether `object`, which was active all the way up under the activity stamp `seen`, still is; the
// stamp it is known under then. A hook that shows, hides or moves something makes the walk look up.
bool StillActive(const Object& object, std::uint64_t& seen) {
    if (seen == Object::ActivityStamp()) return true;
    seen = Object::ActivityStamp();
    return object.ActiveInHierarchy();
}

// A stamp that no walk has seen: a root is looked up once.
constexpr std::uint64_t Unseen = ~std::uint64_t{0};

// What the walks read of an object lies in its first two cache lines.
constexpr int HotLines = 2;

}  // namespace

// Runs `hook` on each enabled component of the active objects that may have the frame hook `bit`,
// parents first, passing over the subtrees that have none. `seen` is the activity stamp under which
// the parent was found active all the way up. A subtree walked through learns again which hooks it
// holds, from its components (which know by now what their classes leave alone) and its children.
template <class Hook>
void Engine::Walk(Object& object, Hook hook, std::uint8_t bit, std::uint64_t seen) {
    if (!(object._hooks & bit) || !object.ActiveSelf() || object.IsDestroyed() || !StillActive(object, seen))
        return;
    object.WarmChild<HotLines>(0);
    object.WarmComponents();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!StillActive(object, seen)) return;
        if ((component.Hooks() & bit) && component.Enabled()) hook(component);
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (!StillActive(object, seen)) return;
        object.WarmChild<HotLines>(i + 1);
        Walk(*object.Children()[i], hook, bit, seen);
    }
    // Whatever a hook added meanwhile is in its component's bits or a child's. A hidden child tells
    // its parent again when it is shown.
    std::uint8_t hooks = 0;
    for (const auto& component : object.Components()) hooks |= component->Hooks();
    for (const auto& child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) hooks |= child->_hooks;
    object._hooks = hooks;
}

void Engine::Step(void (*phase)(Component&), std::uint8_t bit) {
    for (Object* root : _scenes->Roots()) {
        Walk(
            *root, [&](Component& component) { Log::Contain([&] { phase(component); }); }, bit, Unseen);
    }
}

void Engine::Frame(float realSeconds) {
    Time().Advance(std::clamp(realSeconds, 0.0f, LongestFrame));
    Log::Contain([&] { BeforeFrame.Raise(); });
    _events.Process(_input, _scenes->Roots());
    _fixedTime += Time().DeltaTime();
    while (_fixedTime >= FixedStep) {
        Step(EngineHooks::Fixed, Component::FixedHook);
        _fixedTime -= FixedStep;
    }
    Step(EngineHooks::Update, Component::UpdateHook);
    _routines.Step(false);
    Step(EngineHooks::Late, Component::LateHook);
    _routines.Step(true);
    _audio.Update();
    _input.EndFrame();
    Collect();
    _scenes->Process(ScreenSize());
    Collect();
    LayoutAll();
    // What completes a preparation runs the game's code, which may show or move something.
    const bool preparing = _scenes->AnyPreparing() || !_preparing.empty();
    PrepareScenes();
    _laidOut = !preparing;
}

// The frame that first shows a scene would otherwise make all its pictures at once. Each frame, a
// scene waiting for its activation is painted out of sight until the budget is spent, asking for its
// pictures and texts soon; the device makes them off the frame where it can, so the budget bounds the
// walk and the uploads of what was made. The load completes in the frame that paints it through within
// the budget with nothing left to make: with every picture made already. After `PrepareFrames` it
// completes anyway, painted once more, so that what changes as it is prepared (a count-up) counts as
// shown in the frame before, and the first frame that shows it asks for what is missing now.
void Engine::PrepareScenes() {
    const Clock::time_point deadline = PrepareClock() + std::chrono::duration_cast<Clock::duration>(
                                                            std::chrono::duration<float>(PrepareSeconds));
    _scenes->Prepare([&](Object& root, int frame) {
        PreparingDevice device(_graphics);
        Painter painter(device);
        const bool through =
            PrepareTree(root, painter, PrepareClock, deadline, 1, true) && device.Waiting() == 0;
        return through || frame > PrepareFrames;
    });
    PrepareObjects(deadline);
}

void Engine::Prepare(Object& object, int frames, std::function<void()> done) {
    _preparing.push_back({object, 0, frames, std::move(done)});
}

// Objects to be shown later share the frame's budget with the scenes, in the order they were asked
// for. A finished one is told so once the pass is over, for its caller may ask for another.
void Engine::PrepareObjects(Clock::time_point deadline) {
    std::vector<std::function<void()>> done;
    std::erase_if(_preparing, [&](Preparing& preparing) {
        Object* target = preparing.Target.Get();
        if (!target || target->IsDestroyed()) return true;
        PreparingDevice device(_graphics);
        Painter painter(device);
        const bool prepared =
            (PrepareTree(*target, painter, PrepareClock, deadline, 1, true) && device.Waiting() == 0) ||
            ++preparing.Frames > preparing.MostFrames;
        if (prepared) done.push_back(std::move(preparing.Done));
        return prepared;
    });
    for (auto& action : done) Log::Contain([&] { action(); });
}

void Engine::Collect() {
    if (!_collect) return;
    _collect = false;
    for (Object* root : _scenes->Roots()) root->CollectDestroyed();
}

void Engine::LayoutAll() {
    const float ppu = PixelsPerUnit();
    glm::mat3 screen(1);
    screen[0][0] = ppu;
    screen[1][1] = ppu;
    for (Object* root : _scenes->Roots()) {
        if (const Camera* camera = root->Get<Camera>(); camera && camera->Enabled()) {
            LayoutWorld(*root, *camera, screen);
            continue;
        }
        root->Size = ScreenSize();
        root->Layout(screen, ScreenSize(), 1);
    }
}

// A world root spans the camera's view, with the world's origin in its middle; its canvases are laid
// out over the screen.
void Engine::LayoutWorld(Object& root, const Camera& camera, const glm::mat3& screen) {
    root.Size = camera.ViewSize();
    glm::mat3 view = screen;
    view[0][0] *= camera.Zoom();
    view[1][1] *= camera.Zoom();
    view[2] = screen * glm::vec3(-camera.Position * camera.Zoom(), 1);
    root.Place(view, root.Size, 1);
    for (const auto& child : root.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (child->Get<Canvas>()) {
            child->Layout(screen, ScreenSize(), root.WorldAlpha());
        } else {
            child->Layout(root.World(), root.Size, root.WorldAlpha());
        }
    }
}

void Engine::PaintTree(Object& object, Painter& painter, std::uint64_t seen) {
    if (!object.ActiveSelf() || object.IsDestroyed() || object.WorldAlpha() <= 0.001f) return;
    const bool graphics = object._roles & (1 << static_cast<int>(Component::Role::Graphic));
    object.WarmChild<HotLines>(0);
    if (graphics) object.WarmComponents();
    for (std::size_t i = 0; graphics && i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.PaintRole() == Component::Role::Graphic && component.Enabled() &&
            !component.Destroyed() && StillActive(object, seen))
            Log::Contain([&] { static_cast<Graphic&>(component).Paint(painter); });
    }
    const bool masked = object.Masked();
    if (masked) painter.PushClip(object);
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (!StillActive(object, seen)) break;
        object.WarmChild<HotLines>(i + 1);
        PaintTree(*object.Children()[i], painter, seen);
    }
    if (masked) painter.PopClip();
}

void Engine::Render() {
    if (!std::exchange(_laidOut, false)) LayoutAll();
    Painter painter(*_deferred);
    for (Object* root : _scenes->Roots()) PaintTree(*root, painter, Unseen);
    _graphics.Clear(Color::Hex(0x140a2a));
    _deferred->Flush();
    _graphics.Present();
}

}  // namespace Quimbel
