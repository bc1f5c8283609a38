#include "platform/desktop/draw/maker.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/desktop/draw/text_raster.h"

namespace Quimbel::Sdl {

Maker::Maker(int threads) {
    // The rasters open the text library, which is done on the calling thread.
    for (int i = 0; i < threads; ++i) _rasters.push_back(std::make_unique<TextRaster>(Faces));
    for (auto& raster : _rasters) _threads.emplace_back([this, own = raster.get()] { Run(*own); });
}

Maker::~Maker() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _queued.notify_all();
    for (std::thread& thread : _threads) thread.join();
    _jobs.clear();
    _queue.clear();
    _rasters.clear();
}

void Maker::Run(TextRaster& raster) {
    // The log is the main thread's: what goes wrong here goes back with what was made.
    std::string told;
    raster.OnError = [&told](std::string_view error) { told += error; };
    std::unique_lock lock(_mutex);
    while (true) {
        _queued.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) break;
        const std::shared_ptr<Job> job = _queue.front();
        _queue.pop_front();
        job->Started = true;
        lock.unlock();
        Made made = job->Make(raster);
        job->Make = nullptr;
        if (!told.empty()) made.Error = std::exchange(told, {});
        lock.lock();
        job->Result = std::move(made);
        _finished.notify_all();
    }
    lock.unlock();
    // SDL keeps its error messages per thread, and lets them go only for its own threads unless asked.
    SDL_TLSCleanup();
}

void Maker::Begin(const std::string& key, Work work) {
    {
        const std::lock_guard lock(_mutex);
        auto& job = _jobs[key];
        if (job) {
            job->Asked = _sweeps;
            return;
        }
        job = std::make_shared<Job>();
        job->Make = std::move(work);
        job->Asked = _sweeps;
        _queue.push_back(job);
    }
    _queued.notify_one();
}

std::optional<Made> Maker::Take(const std::string& key, bool wait, TextRaster& raster) {
    std::unique_lock lock(_mutex);
    const auto found = _jobs.find(key);
    if (found == _jobs.end()) return std::nullopt;
    const std::shared_ptr<Job> job = found->second;
    job->Asked = _sweeps;
    if (!job->Result && !wait) return std::nullopt;
    _jobs.erase(found);
    if (!job->Started) {
        // Not started yet: made here rather than waited for behind the others.
        std::erase(_queue, job);
        lock.unlock();
        return job->Make(raster);
    }
    _finished.wait(lock, [&] { return job->Result.has_value(); });
    return std::move(job->Result);
}

void Maker::Sweep() {
    const std::lock_guard lock(_mutex);
    ++_sweeps;
    std::erase_if(_jobs, [this](const auto& entry) {
        const Job& job = *entry.second;
        const bool forgotten = _sweeps - job.Asked > ForgetSweeps && (job.Result || !job.Started);
        if (forgotten && !job.Started) std::erase(_queue, entry.second);
        return forgotten;
    });
}

std::size_t Maker::Underway() const {
    const std::lock_guard lock(_mutex);
    return _jobs.size();
}

}  // namespace Quimbel::Sdl
