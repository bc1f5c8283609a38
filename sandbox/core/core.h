#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/content/content_host.h"
#include "sandbox/core/catalogue.h"
#include "sandbox/core/clock.h"
#include "sandbox/core/world.h"
#include "sandbox/game/game_server.h"
#include "sandbox/gateway/gateway.h"
#include "sandbox/hosts.h"

namespace Quimbel::Sandbox {

class MemoryPeer;

// Everything the carriers share: the two servers' logic over one world, behind one lock, so that the
// socket threads, the client's thread and a test's scripting never run it at the same time.
struct Core {
    std::mutex Lock;
    Clock Time;
    Hosts Names;
    std::unique_ptr<Catalogue> Data;
    std::unique_ptr<World> Accounts;
    std::unique_ptr<GameServer> Game;
    std::unique_ptr<Gateway> Gate;
    std::unique_ptr<ContentHost> Content;
    std::vector<std::weak_ptr<MemoryPeer>> MemoryPeers;  // delivered by Pump

    bool IsGameServerHost(const std::string& host) const;
};

// Lets the late replies fall due and hands what the in-memory connections received to their
// handlers, on the calling thread and outside the lock.
void Pump(Core& core);

}  // namespace Quimbel::Sandbox
