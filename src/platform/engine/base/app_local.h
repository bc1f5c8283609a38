#pragma once

#include <memory>

namespace Quimbel {

namespace Detail {
void KeepForApplication(std::shared_ptr<void> value, void (*forget)());
}

// What would otherwise be a static: one T, made on first use, that goes when the engine is torn down,
// so that the next application in the same process starts afresh.
template <class T>
T& AppLocal() {
    static T* current = nullptr;
    if (!current) {
        auto value = std::make_shared<T>();
        current = value.get();
        Detail::KeepForApplication(std::move(value), [] { current = nullptr; });
    }
    return *current;
}

// Destroys every AppLocal, the newest first.
void ResetAppLocals();

}  // namespace Quimbel
