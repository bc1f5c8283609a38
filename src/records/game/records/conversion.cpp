/*
 * Writes one warning per call: "a room" gives "Skipped a room that the server sent empty".
 */
#include "records/game/records/conversion.h"

#include "platform/engine/base/log.h"

namespace Quimbel::GameServer::Records {

void LogSkipped(std::string_view what) {
    Log::Warning("Skipped " + std::string(what) + " that the server sent empty");
}

}  // namespace Quimbel::GameServer::Records
