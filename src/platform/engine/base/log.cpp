/*
 * Passes each log line through Write to one process-wide sink, or to stderr when none is set and
 * the level is above Info.
 */
#include "platform/engine/base/log.h"

#include <fmt/core.h>

#include <utility>

namespace Quimbel::Log {
namespace {

// Built on first use, so logging during static initialisation finds a constructed, empty sink.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else if (level != Level::Info) {
        fmt::print(stderr, "{}: {}\n", level == Level::Warning ? "warning" : "error", line);
    }
}

void Info(std::string_view line) {
    Write(Level::Info, line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

}  // namespace Quimbel::Log
