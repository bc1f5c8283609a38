#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/desktop/draw/surfaces.h"

namespace Quimbel::Sdl {

class TextRaster;

// What a making gives: the surface, or none and why (empty when there is nothing to say).
struct Made {
    Surface Pixels;
    std::string Error;
    bool Opaque = false;  // every pixel (IsOpaque): the software renderer copies it much faster unblended
    std::vector<SDL_Rect> Inked;  // where it shows (InkedParts); empty when it is drawn whole
};

// The work `make`, that also says whether what it made is opaque and, with `parts`, where it shows:
// a look over every pixel, for the maker's threads rather than the frame.
template <class Make>
auto Judged(Make make, bool parts) {
    return [make = std::move(make), parts](TextRaster& raster) {
        Made made = make(raster);
        made.Opaque = made.Pixels && IsOpaque(*made.Pixels);
        if (parts && made.Pixels && !made.Opaque) made.Inked = InkedParts(*made.Pixels);
        return made;
    };
}

// Makes surfaces on threads of its own, in the order asked, each thread with its own text raster (the
// faces of a font are not shared between threads). Each making has a key, and one key is made once
// until it is taken. The calls are the main thread's; only the work runs on the threads.
class Maker {
public:
    using Work = std::function<Made(TextRaster&)>;
    // Results not taken, and makings not begun, that nobody has asked about for this many sweeps are
    // forgotten: a count-up's texts that it has moved on from, say.
    static constexpr std::uint64_t ForgetSweeps = 120;

    // The faces each thread keeps open: fewer than the main thread's, which measures every text shown.
    static constexpr std::size_t Faces = 16;

    explicit Maker(int threads);
    ~Maker();
    Maker(const Maker&) = delete;
    Maker& operator=(const Maker&) = delete;

    // Begins `work` for `key`, unless it is begun already and not yet taken.
    void Begin(const std::string& key, Work work);
    // What was made for `key`, now the caller's; none while it is under way or when it was never
    // begun. With `wait`, one under way is waited for, and one not yet started is made here with
    // `raster`: none then means that it was never begun.
    std::optional<Made> Take(const std::string& key, bool wait, TextRaster& raster);
    // Forgets what nobody has asked about for `ForgetSweeps` calls of this.
    void Sweep();
    // The makings begun and not yet taken.
    std::size_t Underway() const;

private:
    struct Job {
        Maker::Work Make;
        std::optional<Made> Result;
        bool Started = false;
        std::uint64_t Asked = 0;  // the sweep when it was last asked about
    };
    void Run(TextRaster& raster);

    mutable std::mutex _mutex;
    std::condition_variable _queued, _finished;
    std::unordered_map<std::string, std::shared_ptr<Job>> _jobs;
    std::deque<std::shared_ptr<Job>> _queue;  // begun and not yet started
    std::uint64_t _sweeps = 0;
    bool _stopping = false;
    std::vector<std::unique_ptr<TextRaster>> _rasters;
    std::vector<std::thread> _threads;
};

}  // namespace Quimbel::Sdl
