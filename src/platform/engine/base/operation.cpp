/*
 * Completes an operation: Succeed and Fail both set the outcome before Complete runs the stored
 * callbacks.
 */
#include "platform/engine/base/operation.h"

#include <utility>

#include "platform/engine/base/log.h"

namespace Quimbel {

void Operation::OnCompleted(Callback callback) {
    if (_done) {
        callback(*this);
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

void Operation::Succeed() {
    Progress = 1;
    Complete();
}

void Operation::Fail(std::string error) {
    // Succeeded takes an empty error as success, so a failure must carry some text.
    _error = error.empty() ? "Unknown error" : std::move(error);
    Complete();
}

void Operation::Complete() {
    _done = true;
    // Emptied first, so no stored callback runs twice.
    for (const auto& callback : std::exchange(_callbacks, {})) Log::Contain([&] { callback(*this); });
}

}  // namespace Quimbel
