// Extension replies and pushes: the command names the record, the record becomes its model, and the
// model goes to its handler.
#include "core/helpers/log_helper.h"
#include "records/game/commands.h"
#include "records/game/server_message.h"
#include "server/connection/smart_fox_server_connection.h"

namespace Quimbel {

// An event without a command is dropped with a warning. Three commands are handled but kept out of
// the log, while "fabgr" is logged and then ignored on purpose, so it never reaches the warning
// for unknown commands.
void SmartFoxServerConnection::OnExtensionResponse(const Net::GameEvent& event) {
    if (!event.Command) return LogHelper::Warning("SFS event without command: " + event.ToString());
    const std::string& command = *event.Command;
    if (command != "sr" && command != "uis" && command != "vtstste") {
        LogHelper::Log("Server command received: " + command);
    }
    if (command == "fabgr") return;
    // The command is known only at run time, the record type only at compile time: the generic
    // lambda bridges them, taking the type from the entry that matches.
    const bool known = GameServer::VisitCommand(command, [&](const auto& entry) {
        using Record = typename std::decay_t<decltype(entry)>::Record;
        handleEvent<Record>(command, event);
    });
    if (!known) LogHelper::Warning("Unhandled SFS event: " + command);
}

template <class Record>
void SmartFoxServerConnection::handleEvent(const std::string& command, const Net::GameEvent& event) {
    std::optional<Json::Value> params;
    if (event.Params) params = Json::Value(*event.Params);
    // Missing parameters are passed on as an empty optional, not as an empty object. If no model
    // results, no handler runs.
    if (auto model = GameServer::ConvertReply<Record>(command, params)) Deliver(*model);
}

}  // namespace Quimbel
