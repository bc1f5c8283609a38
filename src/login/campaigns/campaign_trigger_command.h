#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class Injector;
class SessionModel;
struct PromotionsModel;

// "SFS_CAMPAING_TRIGGER": the game server says a moment of the session has come; every known
// campaign tied to it queues its pop-up, in list order, in the dialog its type asks for.
class SfsCampgainTriggerCommand final : public ICommand {
public:
    explicit SfsCampgainTriggerCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    PromotionsModel* _promotionsModel;
    SessionModel* _sessionModel;
};

}  // namespace Quimbel
