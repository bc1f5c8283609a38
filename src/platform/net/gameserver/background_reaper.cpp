/*
 * Runs queued work in order on a single thread, started at first use, and empties the queue at
 * program exit.
 */
#include "platform/net/gameserver/background_reaper.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Quimbel::Net {
namespace {

class Reaper {
public:
    static Reaper& Instance() {
        static Reaper reaper;
        return reaper;
    }
    ~Reaper() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Take(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    Reaper() : _thread([this] { Run(); }) {}

    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // An empty queue here means stopping; until then, work still queued is run first.
            if (_queue.empty()) return;
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            // Unlocked during the work, so that Take does not wait for it.
            lock.unlock();
            work();
            // Destroys the captures before locking again: their destructors may be slow or call
            // Take, which needs the mutex.
            work = nullptr;
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    // Declared last, because the thread uses the members above as soon as it starts.
    std::thread _thread;
};

}  // namespace

void EndInBackground(std::function<void()> work) {
    Reaper::Instance().Take(std::move(work));
}

}  // namespace Quimbel::Net
