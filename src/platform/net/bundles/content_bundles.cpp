/*
 * Answers requests for content by address, whether built in or remote, with handles that complete
 * later. A size or download request for an unknown address first starts the catalogue source and,
 * while the catalogue is loading, waits through AfterCatalogue, which then asks again. LoadScene
 * doesn't wait: it goes by the remote list as it stands. Timed answers and failures made here sit
 * in `_pending` until Advance, hooked to the engine's BeforeFrame, settles them; remote sizes and
 * downloads come from the fetcher.
 */
#include "platform/net/bundles/content_bundles.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

ContentBundles::ContentBundles(Engine& engine) : _scenes(engine.GetScenes()) {
    engine.BeforeFrame.Add(*this, &ContentBundles::Advance);
}

ContentBundles::~ContentBundles() = default;

void ContentBundles::AddBuiltIn(const std::string& address) {
    _builtIn.insert(address);
}

void ContentBundles::AddRemote(const std::string& address, RemoteBundle bundle) {
    // A later entry for the same address replaces the earlier one.
    _remote.insert_or_assign(address, std::move(bundle));
}

// A scene of the program may yet turn out to be a remote bundle's.
bool ContentBundles::AwaitsCatalogue(const std::string& address) {
    // The source is taken out before it is called, so it runs once even if it leads back here. The
    // return below tests everything afresh, since the call may have changed it.
    if (!_catalogue && CatalogueSource && !IsRemote(address) && !_builtIn.contains(address))
        std::exchange(CatalogueSource, nullptr)(*this);
    return _catalogue && !_catalogue->IsDone() && !IsRemote(address) && !_builtIn.contains(address);
}

bool ContentBundles::IsBuiltIn(const std::string& address) const {
    // A remote entry wins: a scene the program also has is then not built in.
    return !IsRemote(address) && (_builtIn.contains(address) || _scenes.Has(address));
}

// `ask` is the method to run again once the catalogue completes. The caller gets `answer` straight
// away, and the second operation's outcome is copied into it.
OperationHandle ContentBundles::AfterCatalogue(OperationHandle (ContentBundles::*ask)(const std::string&),
                                               const std::string& address) {
    auto answer = std::make_shared<Operation>();
    _catalogue->OnCompleted(Weak(*this, [this, ask, address, answer](const Operation&) {
        OperationHandle asked = (this->*ask)(address);
        _following.push_back({answer, asked});
        asked->OnCompleted([answer, asked](const Operation& done) {
            // Bytes and progress are copied before Succeed or Fail, so listeners to the answer
            // find them in place.
            answer->Bytes = done.Bytes;
            answer->Progress = done.Progress;
            if (done.Succeeded()) {
                answer->Succeed();
            } else {
                answer->Fail(done.Error());
            }
        });
    }));
    return answer;
}

OperationHandle ContentBundles::DownloadDependencies(const std::string& address) {
    if (AwaitsCatalogue(address)) return AfterCatalogue(&ContentBundles::DownloadDependencies, address);
    if (IsBuiltIn(address)) return Later(BuiltInSeconds);
    if (const auto remote = _remote.find(address); remote != _remote.end()) {
        if (_fetcher) return _fetcher->Fetch(address, remote->second);
        return Later(0, fmt::format("The content '{}' is remote and nothing can fetch it here", address));
    }
    return Later(0, fmt::format("There is no content at the address '{}'", address));
}

OperationHandle ContentBundles::GetDownloadSize(const std::string& address) {
    if (AwaitsCatalogue(address)) return AfterCatalogue(&ContentBundles::GetDownloadSize, address);
    if (IsBuiltIn(address)) return Later(0);
    if (const auto remote = _remote.find(address); remote != _remote.end()) {
        if (_fetcher) return _fetcher->MissingBytes(address, remote->second);
        return Later(0, fmt::format("The content '{}' is remote and nothing can measure it here", address));
    }
    return Later(0, fmt::format("There is no content at the address '{}'", address));
}

SceneLoadHandle ContentBundles::LoadScene(const std::string& address, LoadMode mode, bool activate,
                                          int /*priority*/) {
    const auto remote = _remote.find(address);
    // An address that isn't remote goes straight to the scenes, known or not. A remote one must be
    // cached, and without a fetcher it counts as not cached.
    if (remote == _remote.end() || (_fetcher && _fetcher->IsCached(address, remote->second)))
        return _scenes.Load(address, mode, activate);
    // Fails before anything is unloaded: the scenes on screen stay.
    auto load = std::make_shared<SceneLoad>();
    const std::string error = fmt::format("The content '{}' is not on the device", address);
    Log::Error(error);
    _pending.push_back({load, Time().FrameCount(), Time().RealTime(), 0, error});
    return load;
}

// An empty `failure` means success after `seconds`. Otherwise the error is logged at once, and the
// handle fails in a later frame without waiting for the time to pass.
OperationHandle ContentBundles::Later(float seconds, std::string failure) {
    auto work = std::make_shared<Operation>();
    if (!failure.empty()) Log::Error(failure);
    _pending.push_back({work, Time().FrameCount(), Time().RealTime(), seconds, std::move(failure)});
    return work;
}

void ContentBundles::Advance() {
    // A download asked for after the catalogue shows its bytes as they come, not only at its end.
    std::erase_if(_following, [](const Following& each) {
        // Taking the larger value keeps the shown progress from running backwards.
        each.Answer->Progress = std::max(each.Answer->Progress, each.Asked->Progress);
        return each.Asked->IsDone();
    });
    std::vector<Pending> due;
    std::erase_if(_pending, [&](Pending& each) {
        // Nothing settles in the frame it was asked for, even with zero seconds, so the caller can
        // add its listeners first: work from frame 10 settles in frame 11 at the earliest.
        if (Time().FrameCount() <= each.Frame) return false;
        const double elapsed = Time().RealTime() - each.Started;
        // With 0.2 s of 0.5 s gone this is 0.4, and the work stays pending. Zero seconds counts as
        // complete, which avoids a division by zero.
        const float progress = each.Seconds > 0 ? static_cast<float>(elapsed / each.Seconds) : 1;
        if (progress < 1 && each.Failure.empty()) {
            each.Work->Progress = std::max(each.Work->Progress, progress);
            return false;
        }
        due.push_back(std::move(each));
        return true;
    });
    // Completions may ask for more work: they run after the list is settled.
    for (Pending& each : due) {
        if (each.Failure.empty()) {
            each.Work->Succeed();
        } else {
            each.Work->Fail(each.Failure);
        }
    }
}

}  // namespace Quimbel
