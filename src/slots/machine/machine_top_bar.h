#pragma once

#include "core/base/base_behaviour.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/label.h"

namespace Quimbel {

class SessionModel;

// The machine's own strip along the top: the balance as it changes, and the way back to the lobby.
class MachineTopBar final : public BaseBehaviour {
public:
    Ref<Label> BalanceText;

    void GoToLobby();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void Show(double balance);
    SessionModel* _sessionModel = nullptr;
};

}  // namespace Quimbel
