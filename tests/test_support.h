#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/base/log.h"

namespace Quimbel::Testing {

// A new empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Keeps the lines written to the device log while it lives.
class LogCapture {
public:
    struct Line {
        Log::Level Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // Every line, one a line, for messages of failed expectations.
    std::string All() const;

private:
    std::vector<Line> _lines;
    Log::Sink _previous;
};

}  // namespace Quimbel::Testing
