/*
 * Passes the payload's text to the server connection, which the constructor takes from the
 * injector and keeps by reference, so the connection must outlive the command.
 */
#include "rooms/chat/send_public_message_command.h"

#include "platform/engine/inject/injector.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {

SendPublicMessageCommand::SendPublicMessageCommand(Injector& injector)
    : _serverConnection(injector.Get<BaseServerConnection>()) {}

void SendPublicMessageCommand::Execute(std::string_view, const Payload& payload) {
    _serverConnection.SendPublicMessage(payload.As<std::string>());
}

}  // namespace Quimbel
