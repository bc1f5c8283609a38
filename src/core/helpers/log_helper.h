#pragma once

#include <string_view>

namespace Quimbel {

// The tagged log line of the game: "[HH:mm:ss] [sender]: message" on the local wall-clock time. An
// empty sender is "Generic". Error lines also go out as an analytics event; asserts write nothing.
class LogHelper {
public:
    static void Log(std::string_view msg, std::string_view sender = "");
    static void Warning(std::string_view msg, std::string_view sender = "");
    static void Error(std::string_view msg, std::string_view sender = "");
    static void Assert(std::string_view msg, std::string_view sender = "");
};

}  // namespace Quimbel
