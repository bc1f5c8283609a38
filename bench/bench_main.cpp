// Measures the game in a window on SDL's software renderer, against the sandbox over loopback
// sockets: the frames of the machine with the most seats while a computer player sits at every mini
// machine and the player spins by itself, the frames of entering a machine and opening the store,
// the first frame, and memory over trips between the lobby and the machine. Prints one "name value"
// a line; what it is doing goes to standard error.
#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "app/application.h"
#include "app/desktop_bridge.h"
#include "app/sandbox_game.h"
#include "bench/recording_graphics.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/desktop/audio/mixer_audio.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/desktop.h"
#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/scenes/scenes.h"
#include "sandbox/sandbox.h"
#include "slots/machine/base_machine_manager.h"

namespace Quimbel::Bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The machine with the most seats, and the trips whose memory is compared.
constexpr const char* Server = "MoonRocket";
constexpr int FirstTrip = 10, Trips = 200;
constexpr int ReplayEvery = 4;  // frames; a replay after every frame would halve the frame rate

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// A line of /proc/self/status in megabytes: "VmRSS" now, "VmHWM" the peak.
double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("No " + field + " in /proc/self/status");
}

// How long ago the kernel started this process, to the clock tick.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in brackets and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started) * 1000;
}

// A folder of its own for the run: the player's home and the sandbox's world.
class ScratchHome {
public:
    ScratchHome() {
        std::random_device entropy;
        _path = fs::temp_directory_path() / fmt::format("lumora-bench-{:08x}", entropy());
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            fs::create_directories(_path / variable);
            ::setenv(variable, (_path / variable).c_str(), 1);
        }
    }
    ~ScratchHome() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The sandbox's catalogue with a computer player on every seat of the machine but the player's own,
// each spinning again about as soon as its reels (2 s and their stops) have come to rest. The
// promotions' pictures, which the sandbox serves from beside its catalogue, come along.
fs::path FullHouse(const fs::path& catalogue, const fs::path& into) {
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(catalogue))
        fs::copy(entry.path(), into / entry.path().filename(), fs::copy_options::recursive);
    fs::create_directory_symlink(fs::absolute(catalogue.parent_path() / "pictures"),
                                 into.parent_path() / "pictures");
    nlohmann::json machines = nlohmann::json::parse(std::ifstream(catalogue / "machines.json"));
    for (auto& machine : machines.at("machines")) {
        if (machine.at("server_name") != Server) continue;
        machine["bots"] = machine.at("seats").get<int>() - 1;
        machine["botSpinSeconds"] = {2.5, 3};
    }
    fs::remove(into / "machines.json");
    std::ofstream(into / "machines.json") << machines.dump(1);
    return into;
}

// The frames of one part of the run.
struct Frames {
    // Milliseconds. Logic: the game's part, the frame less the drawing and the bench's recording of
    // it; Replayed: the frames whose calls were replayed, and Bare the replays.
    std::vector<double> Whole, Logic, Recording, Bare, Replayed;
    std::vector<double> Making, Made;  // pictures and texts made: milliseconds, count
    // The logic's phases, in milliseconds: the window's events, the engine's frame less the making
    // in it, and the drawing's own work (layout, the walk, the painters) less the device and the making.
    std::vector<double> Pump, Stepping, Painting;
};

// Runs the game's frames as the desktop does, sleeping between them, and plays it as a person
// would: taps on objects found by the end of their path, the back key, waiting for what shows.
class Player {
public:
    Player(Desktop& desktop, RecordingGraphics& graphics, Engine& engine)
        : _desktop(desktop), _graphics(graphics), _engine(engine) {}

    Frames* Measuring = nullptr;
    bool Replaying = false;
    bool Sleeping = true;  // off: as fast as the game goes, for the trips

    void Step() {
        const Clock::time_point began = Clock::now();
        _graphics.BeginFrame();
        _desktop.Pump(_engine);
        if (_engine.QuitRequested()) throw std::runtime_error("The window was closed");
        const Clock::time_point pumped = Clock::now();
        const double begun = _graphics.RecordingSeconds();  // the recording's own start of the frame
        _engine.Frame(Sleeping ? std::chrono::duration<float>(began - _last).count() : Engine::LongestFrame);
        const Clock::time_point stepped = Clock::now();
        const double device = _graphics.DrawingSeconds() + _graphics.RecordingSeconds();
        const double making = _graphics.MakingSeconds();
        _engine.Render();
        const Clock::duration whole = Clock::now() - began;
        _last = began;
        ++_frame;
        if (Measuring) {
            Measuring->Whole.push_back(Milliseconds(whole));
            // The game's own part: the frame less the device's drawing and the recording of its calls.
            Measuring->Logic.push_back(Milliseconds(whole) -
                                       (_graphics.DrawingSeconds() + _graphics.RecordingSeconds()) * 1000);
            Measuring->Recording.push_back(_graphics.RecordingSeconds() * 1000);
            Measuring->Making.push_back(_graphics.MakingSeconds() * 1000);
            Measuring->Made.push_back(_graphics.Made());
            Measuring->Pump.push_back(Milliseconds(pumped - began) - begun * 1000);
            Measuring->Stepping.push_back(Milliseconds(stepped - pumped) - (device + making - begun) * 1000);
            Measuring->Painting.push_back(Milliseconds(whole - (stepped - began)) -
                                          (_graphics.DrawingSeconds() + _graphics.RecordingSeconds() +
                                           _graphics.MakingSeconds() - device - making) *
                                              1000);
            if (Replaying && _frame % ReplayEvery == 0) {
                const Clock::time_point replay = Clock::now();
                _graphics.Replay();
                Measuring->Bare.push_back(Milliseconds(Clock::now() - replay));
                Measuring->Replayed.push_back(Milliseconds(whole));
            }
        }
        if (Sleeping) std::this_thread::sleep_until(began + std::chrono::microseconds(1'000'000 / 60));
    }
    void For(double seconds) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        while (Clock::now() < end) Step();
    }
    void Until(const std::string& what, const std::function<bool()>& done, double seconds = 30) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        while (!done()) {
            if (Clock::now() > end) {
                std::string scenes;
                for (Object* root : _engine.GetScenes().Loaded()) scenes += " " + root->Name();
                _graphics.SavePng("bench-failed.png");
                throw std::runtime_error(
                    fmt::format("Waited {} s for {}; the scenes:{}; the screen in bench-failed.png", seconds,
                                what, scenes));
            }
            Step();
        }
    }

    // The first object, in any loaded scene, whose path ends with `tail`.
    Object* Find(const std::string& tail) const {
        for (Object* root : _engine.GetScenes().Roots()) {
            if (Object* found = FindBelow(*root, tail)) return found;
        }
        return nullptr;
    }
    bool Shows(const std::string& tail) const {
        Object* found = Find(tail);
        return found && found->ActiveInHierarchy() && found->WorldAlpha() > 0.01f;
    }
    void Tap(const std::string& tail) {
        Until(tail, [&] { return Shows(tail); });
        Object& target = *Find(tail);
        const glm::vec2 at = target.ToWorld(target.Size * 0.5f);
        _engine.GetInput().Queue({Input::PointerChange::Kind::Move, at, {0, 0}});
        _engine.GetInput().Queue({Input::PointerChange::Kind::Down, at, {0, 0}});
        Step();
        _engine.GetInput().Queue({Input::PointerChange::Kind::Up, at, {0, 0}});
        Step();
    }
    void Back() {
        _engine.GetInput().KeyDown(Key::Escape);
        Step();
    }
    bool DialogReady() const {
        return DialogManager::Exists() && DialogManager::Instance().CurrentDialog() &&
               !DialogManager::Instance().IsShowingLoading;
    }
    // Closes what a dialog brings up by the back key, each once it has come in.
    void CloseDialogs(double quietSeconds) {
        Clock::time_point quietSince = Clock::now();
        int backs = 0;
        while (Milliseconds(Clock::now() - quietSince) < quietSeconds * 1000) {
            Step();
            if (!DialogReady()) continue;
            const std::string name = DialogManager::Instance().CurrentDialog()->GetObject().Name();
            if (++backs > 10) throw std::runtime_error("The back key does not close the dialog " + name);
            For(0.7);
            Back();
            quietSince = Clock::now();
        }
    }
    bool Scene(const std::string& name) const {
        for (Object* root : _engine.GetScenes().Loaded())
            if (root->Name() == name) return true;
        return false;
    }

private:
    static Object* FindBelow(Object& object, const std::string& tail) {
        for (const auto& child : object.Children()) {
            if (PathEndsWith(*child, tail)) return child.get();
            if (Object* found = FindBelow(*child, tail)) return found;
        }
        return nullptr;
    }
    // Whether the path of `object` ends with the names of `tail`, read upwards without building it.
    static bool PathEndsWith(const Object& object, std::string_view tail) {
        for (const Object* at = &object;; at = at->Parent()) {
            const auto slash = tail.rfind('/');
            if (!at || at->Name() != tail.substr(slash == std::string_view::npos ? 0 : slash + 1))
                return false;
            if (slash == std::string_view::npos) return true;
            tail = tail.substr(0, slash);
        }
    }

    Desktop& _desktop;
    RecordingGraphics& _graphics;
    Engine& _engine;
    Clock::time_point _last = Clock::now();
    long _frame = 0;
};

struct Figures {
    double FirstFrame = 0, Worst = 0, Growth = 0;
    Frames Busy;
};

const std::string Machine = std::string("Machine") + Server;
const std::string Icon = "Machines/Content/" + Machine;
const std::string Spin = Machine + "/Canvas/BottomBar/Buttons/Spin";

void Note(const std::string& line) {
    std::cerr << "bench: " << line << std::endl;
}

void SignIn(Player& player) {
    player.Tap("PrivacyDialog/Panel/Approve");
    player.Tap("LoginButtons/GuestButton");
    player.Until(
        "the lobby", [&] { return player.Shows(Icon); }, 60);
    player.CloseDialogs(6);
}

// The lobby's tap starts the download; the next one, once it is in, opens the machine.
void Download(Player& player) {
    player.Tap(Icon);
    player.Until(
        "the download", [&] { return !player.Shows(Icon + "/Loading") && !player.Shows(Icon + "/Download"); },
        120);
    player.For(0.5);
}

void Enter(Player& player) {
    player.Tap(Icon);
    player.Until(
        "the machine", [&] { return player.Shows(Spin) && !player.Scene("Lobby"); }, 60);
}

void Leave(Player& player) {
    player.Tap(Machine + "/Canvas/TopBar/Home");
    player.Until(
        "the lobby", [&] { return player.Shows(Icon) && !player.Scene(Machine); }, 60);
}

BaseMachineManager* Controller(Player& player) {
    Object* canvas = player.Find(Machine + "/Canvas");
    return canvas ? canvas->Get<BaseMachineManager>() : nullptr;
}

// Entering the machine and opening the store, in frames.
double EnterAndOpenTheStore(Player& player) {
    Frames frames;
    player.Measuring = &frames;
    Enter(player);
    player.For(1);
    player.Tap(Machine + "/Canvas/TopBar/Store");
    player.Until("the coin store", [&] {
        return player.DialogReady() &&
               DialogManager::Instance().CurrentDialog()->GetObject().Name() == "CoinStoreDialog";
    });
    player.For(1);
    player.Measuring = nullptr;
    const auto worst = std::max_element(frames.Whole.begin(), frames.Whole.end()) - frames.Whole.begin();
    Note(
        fmt::format("the longest frame entering: {:.1f} ms, {:.1f} ms of it making {:.0f} pictures and texts",
                    frames.Whole[worst], frames.Making[worst], frames.Made[worst]));
    // Closing the store may bring up its offers.
    player.Tap("CoinStoreDialog/Panel/Close");
    player.CloseDialogs(2);
    return *std::max_element(frames.Whole.begin(), frames.Whole.end());
}

// The player spins by itself while the computer players spin at their seats; what a big win or a
// level brings up plays for a few seconds, its count-up and coins included, then is closed.
Frames Busy(Player& player, double warmSeconds, double seconds) {
    constexpr auto DialogShown = std::chrono::seconds(3);
    std::optional<Clock::time_point> dialogSince;
    player.Tap(Machine + "/Canvas/BottomBar/Buttons/Auto");
    player.For(warmSeconds);
    Frames frames;
    player.Measuring = &frames;
    player.Replaying = true;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        player.Step();
        if (!player.DialogReady()) {
            dialogSince.reset();
        } else if (!dialogSince) {
            dialogSince = Clock::now();
        } else if (Clock::now() - *dialogSince >= DialogShown) {
            player.Back();
            dialogSince.reset();
        }
        if (BaseMachineManager* controller = Controller(player);
            controller && !controller->AutoSpin() && !player.DialogReady()) {
            player.Tap(Machine + "/Canvas/BottomBar/Buttons/Auto");
        }
    }
    player.Measuring = nullptr;
    player.Replaying = false;
    if (BaseMachineManager* controller = Controller(player); controller && controller->AutoSpin())
        player.Tap(Machine + "/Canvas/BottomBar/Buttons/Auto");
    player.Until(
        "the reels to rest", [&] { return Controller(player) && Controller(player)->AtRest(); }, 60);
    player.CloseDialogs(2);
    return frames;
}

// The resident memory after the first and the last of the trips, in megabytes.
double Travel(Player& player, int trips) {
    player.Sleeping = false;
    double first = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        Leave(player);
        Enter(player);
        player.CloseDialogs(0.3);
        if (trip == FirstTrip) first = MemoryMb("VmRSS");
        if (trip % 20 == 0) Note(fmt::format("trip {}: {:.1f} MB", trip, MemoryMb("VmRSS")));
    }
    player.Sleeping = true;
    return MemoryMb("VmRSS") - first;
}

}  // namespace

int Main(int trips) {
    // The game's own lines stay quiet but for its warnings, errors and the renderer it draws with.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info || line.starts_with("Drawing ")) Note(std::string(line));
    });
    ScratchHome home;
    Note(fmt::format("{:.0f} ms: the bench begins", MillisecondsSinceProcessStart()));
    Sandbox::Sandbox sandbox(
        {.SaveFolder = home.Path() / "world", .MachinesFolder = ContentFolder() / "machines"});
    const auto ports = sandbox.Start(FullHouse(ContentFolder() / "sandbox", home.Path() / "catalogue"));
    Note(fmt::format("{:.0f} ms: the sandbox is up", MillisecondsSinceProcessStart()));
    Desktop desktop;
    Note(fmt::format("{:.0f} ms: the window is open", MillisecondsSinceProcessStart()));
    auto audio = OpenAudio(ContentFolder() / "sounds");
    DesktopBridge bridge;
    RecordingGraphics graphics(desktop.GetGraphics());
    graphics.OnSlow = [](double milliseconds, const std::string& what) {
        Note(fmt::format("{:.1f} ms making {}", milliseconds, what));
    };
    SandboxGame game(sandbox, ports, graphics, *audio, bridge);
    Application& app = game.App();
    app.Start();
    Note(fmt::format("{:.0f} ms: the game is made", MillisecondsSinceProcessStart()));

    Player player(desktop, graphics, app.GetEngine());
    Figures figures;
    player.Step();
    figures.FirstFrame = MillisecondsSinceProcessStart();
    Note(fmt::format("the first frame: {:.1f} ms making {} pictures and texts",
                     graphics.MakingSeconds() * 1000, graphics.Made()));

    Note("signing in");
    SignIn(player);
    Note("downloading the machine");
    Download(player);
    Note("entering the machine and opening the store");
    figures.Worst = EnterAndOpenTheStore(player);
    Note("spinning with every seat taken");
    figures.Busy = Busy(player, 15, 30);
    Note(fmt::format("{} trips between the lobby and the machine", trips));
    figures.Growth = Travel(player, trips);

    const Frames& busy = figures.Busy;
    fmt::print("logic_ms_p99 {:.2f}\n", Percentile(busy.Logic, 0.99));
    fmt::print("frame_ms_p99 {:.2f}\n", Percentile(busy.Whole, 0.99));
    fmt::print("frame_vs_bare {:.2f}\n", Mean(busy.Replayed) / Mean(busy.Bare));
    fmt::print("first_frame_ms {:.0f}\n", figures.FirstFrame);
    fmt::print("worst_frame_ms {:.1f}\n", figures.Worst);
    fmt::print("rss_mb {:.1f}\n", MemoryMb("VmHWM"));
    fmt::print("rss_growth_mb {:.1f}\n", figures.Growth);
    Note(fmt::format("{} busy frames, {} replayed; mean frame {:.2f} ms, mean replay {:.2f} ms",
                     busy.Whole.size(), busy.Bare.size(), Mean(busy.Replayed), Mean(busy.Bare)));
    Note(
        fmt::format("mean logic {:.2f} ms, of which making pictures and texts {:.2f} ms ({:.1f} a frame); "
                    "p99 of the making {:.2f} ms",
                    Mean(busy.Logic), Mean(busy.Making), Mean(busy.Made), Percentile(busy.Making, 0.99)));
    Note(fmt::format("mean recording of the draw calls, left out of the logic: {:.2f} ms",
                     Mean(busy.Recording)));
    Note(
        fmt::format("the logic less the making, mean / p99 in ms: the window's events {:.2f} / {:.2f}, "
                    "the engine's frame {:.2f} / {:.2f}, the drawing's own work {:.2f} / {:.2f}",
                    Mean(busy.Pump), Percentile(busy.Pump, 0.99), Mean(busy.Stepping),
                    Percentile(busy.Stepping, 0.99), Mean(busy.Painting), Percentile(busy.Painting, 0.99)));
    // What the slowest hundredth of the frames' logic was spent on.
    const double bound = Percentile(busy.Logic, 0.99);
    std::vector<double> slowLogic, slowMaking, slowMade, slowPump, slowStepping, slowPainting;
    for (std::size_t i = 0; i < busy.Logic.size(); ++i) {
        if (busy.Logic[i] < bound) continue;
        slowLogic.push_back(busy.Logic[i]);
        slowMaking.push_back(busy.Making[i]);
        slowMade.push_back(busy.Made[i]);
        slowPump.push_back(busy.Pump[i]);
        slowStepping.push_back(busy.Stepping[i]);
        slowPainting.push_back(busy.Painting[i]);
    }
    Note(fmt::format(
        "the slowest 1% of the logic: {} frames of {:.2f} ms, {:.2f} ms of it making {:.1f} pictures "
        "and texts; the rest: the window's events {:.2f} ms, the engine's frame {:.2f} ms, the drawing's "
        "own work {:.2f} ms",
        slowLogic.size(), Mean(slowLogic), Mean(slowMaking), Mean(slowMade), Mean(slowPump),
        Mean(slowStepping), Mean(slowPainting)));
    sandbox.Stop();
    return 0;
}

}  // namespace Quimbel::Bench

// An argument other than the default number of trips is for a quick look; the figure of record is
// over the full count.
int main(int argc, char** argv) {
    try {
        return Quimbel::Bench::Main(argc > 1 ? std::max(Quimbel::Bench::FirstTrip, std::atoi(argv[1]))
                                             : Quimbel::Bench::Trips);
    } catch (const std::exception& error) {
        std::cerr << "lumora-bench: " << error.what() << "\n";
        return 1;
    }
}
