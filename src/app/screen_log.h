#pragma once

#include <set>
#include <string>

namespace Quimbel {

class Engine;

// Writes one line to the log as each screen, dialog or sandbox sheet comes and goes: what a player
// would see, for anyone who follows a run from its log.
class ScreenLog {
public:
    explicit ScreenLog(Engine& engine);
    ScreenLog(const ScreenLog&) = delete;
    ScreenLog& operator=(const ScreenLog&) = delete;

private:
    void Look();

    Engine& _engine;
    std::set<std::string> _screens;
    std::string _dialog, _sheet;
};

}  // namespace Quimbel
