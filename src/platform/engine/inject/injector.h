#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quimbel {

// The dependency-injection container: single shared instances bound by contract type. A scene's
// injector has the project's as its parent, and its bindings shadow the parent's.
class Injector {
public:
    explicit Injector(Injector* parent = nullptr) : _parent(parent) {}
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    // An existing object, owned elsewhere.
    template <class Contract>
    void BindInstance(Contract& instance, const std::string& id = {}) {
        Binding& binding = Make(Key<Contract>(id));
        binding.Instance = &instance;
    }

    // One Impl, made on first Get; its constructor takes the injector when it can.
    template <class Contract, class Impl = Contract>
    void BindSingle(const std::string& id = {}) {
        Binding& binding = Make(Key<Contract>(id));
        binding.Factory = [this, &binding] {
            std::shared_ptr<Impl> made;
            if constexpr (std::is_constructible_v<Impl, Injector&>) {
                made = std::make_shared<Impl>(*this);
            } else {
                made = std::make_shared<Impl>();
            }
            binding.Owned = made;
            binding.Instance = static_cast<Contract*>(made.get());
        };
    }

    // One instance made on first Get by the given factory, for constructors that take services.
    template <class Contract>
    void BindSingle(std::function<std::shared_ptr<Contract>(Injector&)> factory, const std::string& id = {}) {
        Binding& binding = Make(Key<Contract>(id));
        binding.Factory = [this, &binding, factory = std::move(factory)] {
            std::shared_ptr<Contract> made = factory(*this);
            binding.Owned = made;
            binding.Instance = made.get();
        };
    }

    // A contract that another binding's instance also fulfils (Impl is bound already).
    template <class Contract, class Impl>
    void BindAlias() {
        Binding& binding = Make(Key<Contract>({}));
        binding.Factory = [this, &binding] { binding.Instance = static_cast<Contract*>(&Get<Impl>()); };
    }

    template <class Contract>
    Contract* TryGet(const std::string& id = {}) {
        for (Injector* injector = this; injector; injector = injector->_parent) {
            if (auto found = injector->_bindings.find(Key<Contract>(id));
                found != injector->_bindings.end()) {
                Binding& binding = *found->second;
                if (!binding.Instance && binding.Factory) binding.Factory();
                return static_cast<Contract*>(binding.Instance);
            }
        }
        return nullptr;
    }

    template <class Contract>
    Contract& Get(const std::string& id = {}) {
        if (auto* found = TryGet<Contract>(id)) return *found;
        throw std::logic_error(std::string("Nothing is bound to ") + typeid(Contract).name());
    }

    template <class Contract>
    bool Has(const std::string& id = {}) const {
        for (const Injector* injector = this; injector; injector = injector->_parent) {
            if (injector->_bindings.contains(Key<Contract>(id))) return true;
        }
        return false;
    }

private:
    struct Binding {
        void* Instance = nullptr;
        std::shared_ptr<void> Owned;
        std::function<void()> Factory;
    };
    template <class Contract>
    static std::string Key(const std::string& id) {
        return std::string(typeid(Contract).name()) + '#' + id;
    }
    Binding& Make(const std::string& key);

    Injector* _parent;
    std::unordered_map<std::string, std::unique_ptr<Binding>> _bindings;
    std::vector<std::string> _order;  // released newest first
};

inline Injector::~Injector() {
    for (auto key = _order.rbegin(); key != _order.rend(); ++key) _bindings[*key]->Owned.reset();
}

inline Injector::Binding& Injector::Make(const std::string& key) {
    auto& slot = _bindings[key];
    if (!slot) _order.push_back(key);
    slot = std::make_unique<Binding>();
    return *slot;
}

}  // namespace Quimbel
