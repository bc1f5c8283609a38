#pragma once

#include "platform/engine/base/ref.h"

namespace Quimbel {

// What the screens below the server layer need of the game-server connection: its keep-alive. The
// connection implements it.
class IServerKeepAlive : public Tracked {
public:
    virtual void PingServer() = 0;
};

}  // namespace Quimbel
