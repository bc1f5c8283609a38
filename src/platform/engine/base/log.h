#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The device log.
namespace Quimbel::Log {

// A fault is an error that was thrown and ended a step; the other levels are written on purpose.
enum class Level { Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

// Replaces where lines go and returns the sink before. With none, warnings and worse go to stderr.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Runs one step. An error that it throws is logged as a fault and ends only that step.
template <class Step>
void Contain(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Write(Level::Fault, error.what());
    }
}

}  // namespace Quimbel::Log
