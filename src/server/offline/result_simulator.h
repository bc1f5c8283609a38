#pragma once

#include "records/game/models/spin_models.h"

namespace Quimbel {

// A random spin outcome without a server, for the offline server: 15 symbols, and up to three
// winning lines among lines 0 to 8 whose amounts add up to the total.
class ResultSimulator {
public:
    static GameServer::Models::SpinResult randomResult();
    // The result built last.
    static const GameServer::Models::SpinResult& Last();
};

}  // namespace Quimbel
