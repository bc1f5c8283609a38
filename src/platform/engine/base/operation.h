#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quimbel {

// Work that finishes in a later frame: a download, a size query, a scene load.
class Operation {
public:
    using Callback = std::function<void(const Operation&)>;

    float Progress = 0;      // 0 to 1
    std::int64_t Bytes = 0;  // the answer to a size query

    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && _error.empty(); }
    const std::string& Error() const { return _error; }

    // Runs when the work ends, or at once if it already has. Wrap it in Weak() if its owner can go.
    void OnCompleted(Callback callback);

    void Succeed();
    void Fail(std::string error);

private:
    void Complete();

    bool _done = false;
    std::string _error;
    std::vector<Callback> _callbacks;
};

using OperationHandle = std::shared_ptr<Operation>;

}  // namespace Quimbel
