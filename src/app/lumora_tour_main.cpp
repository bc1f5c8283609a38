// Writes a picture of every screen and dialog at the three window shapes the game is checked at.
#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/journey.h"
#include "platform/desktop/content_folder.h"
#include "platform/engine/base/log.h"
#include "scenes/catalogue.h"
#include "slots/machine/machine_file.h"

int main(int argc, char** argv) {
    using namespace Quimbel;
    const std::filesystem::path folder = argc > 1 ? argv[1] : "tour";
    // A second argument keeps only the stops whose names begin with it.
    const std::string only = argc > 2 ? argv[2] : "";
    const glm::ivec2 sizes[] = {{1280, 720}, {1024, 768}, {1560, 720}};
    int written = 0, failed = 0;
    // The tour has no servers: the requests to their hosts, which never resolve, are only counted, so
    // that what else goes wrong stands out.
    int unanswered = 0;
    Log::SetSink([&unanswered](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info) return;
        if (line.find("Could not resolve host: ") != std::string_view::npos && line.ends_with(".invalid")) {
            ++unanswered;
            return;
        }
        std::cerr << (level == Log::Level::Warning ? "warning: " : "error: ") << line << "\n";
    });
    // The stops of the machines come from the content's data files.
    MachineFiles::SetContentFolder(ContentFolder());
    for (const glm::ivec2 size : sizes) {
        for (const TourStop& stop : TourStops()) {
            if (!stop.Name.starts_with(only)) continue;
            const auto file = folder / fmt::format("{}@{}x{}.png", stop.Name, size.x, size.y);
            try {
                Journey journey({.Size = size});
                stop.Show();
                journey.Wait(stop.Settle);
                journey.Snapshot(file);
                ++written;
            } catch (const std::exception& error) {
                std::cerr << file.filename().string() << ": " << error.what() << "\n";
                ++failed;
            }
        }
    }
    std::cout << fmt::format("{} pictures in {}, {} failed ({} requests to the servers went unanswered)\n",
                             written, folder.string(), failed, unanswered);
    return failed == 0 ? 0 : 1;
}
