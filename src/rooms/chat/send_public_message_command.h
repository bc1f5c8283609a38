#pragma once

#include "core/bus/command.h"

namespace Quimbel {

class BaseServerConnection;
class Injector;

// "SEND_PUBLIC_MESSAGE": the text goes to the current room as a public message.
class SendPublicMessageCommand final : public ICommand {
public:
    explicit SendPublicMessageCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    BaseServerConnection& _serverConnection;
};

}  // namespace Quimbel
