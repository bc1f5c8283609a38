/*
 * Installs a log sink that writes each line it lets through to standard error, with the seconds
 * since installation.
 */
#include "app/console_log.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/engine/base/log.h"

namespace Quimbel {

void UseConsoleLog(int argc, char** argv) {
    bool verbose = false;
    for (int i = 1; i < argc; ++i) verbose = verbose || std::string_view(argv[i]) == "--verbose";
    // A steady clock keeps the times rising even when the system's time is changed.
    const auto start = std::chrono::steady_clock::now();
    // Captures by value, because the sink outlives this call.
    Log::SetSink([verbose, start](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info && !verbose) return;
        const char* kind = level == Log::Level::Info      ? "info"
                           : level == Log::Level::Warning ? "warning"
                                                          : "error";
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
        fmt::print(stderr, "[{:9.3f}] {}: {}\n", since.count(), kind, line);
        std::fflush(stderr);
    });
}

}  // namespace Quimbel
