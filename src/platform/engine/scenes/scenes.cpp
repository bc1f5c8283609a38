/*
 * Queues scene loads and unloads as they are asked for and carries them out together in Process.
 * Build makes a root with its own injector, runs the registered builder on it, then either
 * activates it and completes the load or leaves it hidden for Prepare to complete. _loaded owns
 * the roots while _active and the loads point at them, so a scene must leave through Remove, which
 * keeps these in step.
 */
#include "platform/engine/scenes/scenes.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/engine/base/log.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

void SceneLoad::Activate() {
    // Does nothing until Build has set Scene. Completing a load made without activation does not
    // show it; this call does.
    if (Scene) Scene->SetActive(true);
}

Scenes::Scenes(Injector& project)
    : _project(project), _persistent(std::make_unique<Object>("DontDestroyOnLoad")) {
    _persistent->SetInjector(&project);
    // Roots sorts by Layer, so this one comes after scenes of a lower layer.
    _persistent->Layer = 1000;
}

Scenes::~Scenes() {
    DestroyAll();
}

void Scenes::DestroyAll() {
    _preparing.clear();
    for (auto& loaded : _loaded) loaded.Root->DestroyNow();
    _loaded.clear();
    // Reset makes a second call harmless, as when the destructor follows an explicit one.
    // Persistent() must not be used afterwards.
    if (_persistent) {
        _persistent->DestroyNow();
        _persistent.reset();
    }
    _active = nullptr;
}

void Scenes::Register(const std::string& address, Builder builder, int buildIndex) {
    _builders[address] = std::move(builder);
    // A negative index, the default, leaves the scene reachable by address only.
    if (buildIndex >= 0) _buildIndex[buildIndex] = address;
}

std::string Scenes::AddressOf(int buildIndex) const {
    auto found = _buildIndex.find(buildIndex);
    return found == _buildIndex.end() ? std::string() : found->second;
}

SceneLoadHandle Scenes::Load(const std::string& address, LoadMode mode, bool activate) {
    auto load = std::make_shared<SceneLoad>();
    _pending.push_back({address, mode, activate, load});
    return load;
}

SceneLoadHandle Scenes::Load(int buildIndex, LoadMode mode) {
    const std::string address = AddressOf(buildIndex);
    // An unregistered index 7 becomes the address "#7", so the failure in Build can name what was
    // asked for.
    return Load(address.empty() ? fmt::format("#{}", buildIndex) : address, mode);
}

OperationHandle Scenes::Unload(Object& scene) {
    auto operation = std::make_shared<Operation>();
    // The scene stays loaded until Process. Queued twice, it is removed once and both operations
    // succeed.
    _unloads.emplace_back(&scene, operation);
    return operation;
}

Object* Scenes::Active() const {
    return _active;
}

Object* Scenes::Find(const std::string& name) const {
    for (const auto& loaded : _loaded) {
        if (loaded.Root->Name() == name && !loaded.Root->IsDestroyed()) return loaded.Root.get();
    }
    return nullptr;
}

std::vector<Object*> Scenes::Loaded() const {
    std::vector<Object*> scenes;
    for (const auto& loaded : _loaded) scenes.push_back(loaded.Root.get());
    return scenes;
}

std::vector<Object*> Scenes::Roots() const {
    std::vector<Object*> roots = Loaded();
    if (_persistent) roots.push_back(_persistent.get());
    // The stable sort keeps load order among scenes of the same Layer.
    std::stable_sort(roots.begin(), roots.end(), [](Object* a, Object* b) { return a->Layer < b->Layer; });
    return roots;
}

void Scenes::RegisterTemplate(const std::string& name, Builder builder) {
    _templates[name] = std::move(builder);
}

const Builder* Scenes::Template(const std::string& name) const {
    auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : &found->second;
}

Object* Scenes::Instantiate(const std::string& name, Object& parent) {
    auto found = _templates.find(name);
    if (found == _templates.end()) return nullptr;
    Object& instance = parent.AddChild(name);
    // Kept inactive while the builder runs, so the instance becomes active only when complete.
    instance.SetActive(false);
    found->second(instance);
    instance.SetActive(true);
    return &instance;
}

void Scenes::Process(glm::vec2 screen) {
    // Each queue is emptied before it is walked, so requests made meanwhile go into a fresh one. A
    // load asked for while unloading is still built below; one asked for by a builder waits for
    // the next Process.
    for (auto& [scene, operation] : std::exchange(_unloads, {})) {
        Remove(scene);
        operation->Succeed();
    }
    for (auto& pending : std::exchange(_pending, {})) Build(pending);
    for (auto& loaded : _loaded) {
        loaded.Root->Size = screen;
    }
    if (_persistent) _persistent->Size = screen;
}

void Scenes::Build(Pending& pending) {
    auto builder = _builders.find(pending.Address);
    if (builder == _builders.end()) {
        Log::Error(fmt::format("Scene '{}' couldn't be loaded: it is not in the build", pending.Address));
        pending.Load->Fail("No such scene: " + pending.Address);
        return;
    }
    // Checked after the address, so a load of an unknown scene leaves the current ones in place.
    if (pending.Mode == LoadMode::Single) {
        while (!_loaded.empty()) Remove(_loaded.back().Root.get());
    }
    LoadedScene loaded{std::make_unique<Object>(pending.Address), std::make_unique<Injector>(&_project)};
    // Stays valid when loaded is moved into the list, because only the owning pointer moves, not
    // the Object.
    Object& root = *loaded.Root;
    root.SetInjector(loaded.Bindings.get());
    root.SetActive(false);
    _loaded.push_back(std::move(loaded));
    // Set before the builder runs, so Active() already gives the new scene there. An additive load
    // becomes active only if nothing else is.
    if (pending.Mode == LoadMode::Single || !_active) _active = &root;
    Log::Contain([&] { builder->second(root); });
    pending.Load->Scene = &root;
    if (!pending.Activate) {
        _preparing.push_back({pending.Load});
        return;
    }
    root.SetActive(true);
    pending.Load->Succeed();
}

void Scenes::Prepare(const std::function<bool(Object& root, int frame)>& ready) {
    std::vector<SceneLoadHandle> done;
    for (Preparing& preparing : _preparing) {
        bool prepared = true;
        // Starts as true, so a call that ends without an answer completes the load instead of
        // holding it forever. The first call gets frame 1.
        Log::Contain([&] { prepared = ready(*preparing.Load->Scene, ++preparing.Frames); });
        if (prepared) done.push_back(preparing.Load);
    }
    // Taken off the list before completing, so nothing that a completion sets off can end the same
    // load through Remove.
    std::erase_if(_preparing, [&](const Preparing& preparing) {
        return std::find(done.begin(), done.end(), preparing.Load) != done.end();
    });
    for (const SceneLoadHandle& load : done) {
        // What an earlier one's completion did may have unloaded this one's scene.
        const bool loaded = std::any_of(_loaded.begin(), _loaded.end(),
                                        [&](const LoadedScene& l) { return l.Root.get() == load->Scene; });
        if (loaded) {
            load->Succeed();
        } else {
            load->Scene = nullptr;
            load->Fail("The scene was unloaded before it was ready");
        }
    }
}

void Scenes::Remove(Object* scene) {
    auto found = std::find_if(_loaded.begin(), _loaded.end(),
                              [&](const LoadedScene& l) { return l.Root.get() == scene; });
    // The pointer is only compared up to here, so one whose scene has already gone is ignored.
    if (found == _loaded.end()) return;
    // A load still being prepared ends with its scene.
    std::vector<SceneLoadHandle> ended;
    std::erase_if(_preparing, [&](const Preparing& preparing) {
        if (preparing.Load->Scene != scene) return false;
        ended.push_back(preparing.Load);
        return true;
    });
    found->Root->DestroyNow();
    // Moved out so that the root and its injector live until this method returns, after the list
    // and _active are up to date.
    LoadedScene gone = std::move(*found);
    _loaded.erase(found);
    // Falls back to the oldest scene left: with A, B and C loaded and C active, removing C makes A
    // active.
    if (_active == scene) _active = _loaded.empty() ? nullptr : _loaded.front().Root.get();
    // Failed last, so whatever this sets off no longer finds the scene in the list.
    for (const SceneLoadHandle& load : ended) {
        load->Scene = nullptr;
        load->Fail("The scene was unloaded before it was ready");
    }
}

}  // namespace Quimbel
