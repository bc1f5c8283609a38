#pragma once

#include <memory>

#include "platform/net/gameserver/transport.h"
#include "platform/net/http/http_client.h"

namespace Quimbel::Sandbox {

struct Core;

// The game server's in-memory carrier: the same texts as over a socket, delivered when the sandbox is
// pumped (each poll of its HTTP client pumps it).
std::unique_ptr<Net::GameServerTransport> MakeMemoryTransport(std::shared_ptr<Core> core);

// An HTTP client that answers the gateway's host from the sandbox's logic, in the poll after the
// request was sent, and hands every other host to `others` (or fails it when there is none).
std::unique_ptr<HttpClient> MakeMemoryHttpClient(std::shared_ptr<Core> core,
                                                 std::unique_ptr<HttpClient> others);

}  // namespace Quimbel::Sandbox
