#pragma once

namespace Quimbel {

// The desktop programs' log on standard error: warnings and errors, and with "--verbose" among the
// arguments every line, each after the seconds since the start.
void UseConsoleLog(int argc, char** argv);

}  // namespace Quimbel
