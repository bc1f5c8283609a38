/*
 * Owns the AppLocal values in the order they were registered and destroys them from the back.
 */
#include "platform/engine/base/app_local.h"

#include <vector>

namespace Quimbel {
namespace {

struct Local {
    std::shared_ptr<void> Value;
    void (*Forget)();
};

std::vector<Local>& Locals() {
    static std::vector<Local> locals;
    return locals;
}

}  // namespace

void Detail::KeepForApplication(std::shared_ptr<void> value, void (*forget)()) {
    Locals().push_back({std::move(value), forget});
}

void ResetAppLocals() {
    while (!Locals().empty()) {
        // Held here until the pass ends, so Forget clears the pointer before the value is
        // destroyed.
        const Local last = std::move(Locals().back());
        Locals().pop_back();
        last.Forget();
    }
}

}  // namespace Quimbel
