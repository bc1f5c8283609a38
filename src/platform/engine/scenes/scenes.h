#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/base/operation.h"

namespace Quimbel {

class Object;
class Injector;

using Builder = std::function<void(Object& root)>;
enum class LoadMode { Single, Additive };

// A scene load under way. It completes at the end of the frame in which it was asked for; a scene
// loaded without activation waits, built but hidden, until Activate.
class SceneLoad : public Operation {
public:
    Object* Scene = nullptr;
    void Activate();
};
using SceneLoadHandle = std::shared_ptr<SceneLoad>;

// The loaded scenes, the builders that make them by address, and the object templates.
class Scenes {
public:
    explicit Scenes(Injector& project);
    ~Scenes();

    void Register(const std::string& address, Builder builder, int buildIndex = -1);
    bool Has(const std::string& address) const { return _builders.contains(address); }
    std::string AddressOf(int buildIndex) const;

    SceneLoadHandle Load(const std::string& address, LoadMode mode, bool activate = true);
    SceneLoadHandle Load(int buildIndex, LoadMode mode);
    OperationHandle Unload(Object& scene);

    // The scene that single loads replace: the first loaded, or the newest single load.
    Object* Active() const;
    Object* Find(const std::string& name) const;
    std::vector<Object*> Loaded() const;
    // The scene of objects that survive every load.
    Object& Persistent() { return *_persistent; }
    std::vector<Object*> Roots() const;

    // Templates: named builders instantiated under a parent.
    void RegisterTemplate(const std::string& name, Builder builder);
    bool HasTemplate(const std::string& name) const { return _templates.contains(name); }
    const Builder* Template(const std::string& name) const;
    Object* Instantiate(const std::string& name, Object& parent);

    // Carries out the loads and unloads asked for during the frame.
    void Process(glm::vec2 screen);
    // A scene loaded without activation is built, then prepared over the frames before its load
    // completes: `ready` is asked once a frame with its root and the count of frames so far, and the
    // load completes when it answers yes.
    void Prepare(const std::function<bool(Object& root, int frame)>& ready);
    bool AnyPreparing() const { return !_preparing.empty(); }
    void DestroyAll();

private:
    struct LoadedScene {
        std::unique_ptr<Object> Root;
        std::unique_ptr<Injector> Bindings;
    };
    struct Pending {
        std::string Address;
        LoadMode Mode;
        bool Activate;
        SceneLoadHandle Load;
    };
    struct Preparing {
        SceneLoadHandle Load;
        int Frames = 0;
    };
    void Build(Pending& pending);
    void Remove(Object* scene);

    Injector& _project;
    std::map<std::string, Builder> _builders;
    std::map<int, std::string> _buildIndex;
    std::map<std::string, Builder> _templates;
    std::vector<LoadedScene> _loaded;
    std::unique_ptr<Object> _persistent;
    std::vector<Pending> _pending;
    std::vector<Preparing> _preparing;
    std::vector<std::pair<Object*, OperationHandle>> _unloads;
    Object* _active = nullptr;
};

}  // namespace Quimbel
