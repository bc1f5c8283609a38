#pragma once

#include "core/dialogs/base_dialog.h"
#include "platform/engine/objects/object.h"
#include "slots/dialogs/machine_dialog_data.h"

namespace Quimbel {

class SlotMachineModel;

// Asks a player who has not spun for a while whether they are still there. Left alone it sends
// them to the lobby, where the welcome-back dialog offers the machine again.
class StillPlayingDialog final : public BaseDialog<StillPlayingDialogData> {
public:
    // Set by the template's builder.
    Ref<Object> SpinButton;

    void OnSpinNowButtonClick();
    void OnCloseButton();
    void OnLobbyButtonClick();
    bool PhaseTwo() const { return phaseTwo; }

protected:
    void Inject(Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine EnterPhaseTwo();
    Routine SendToLobby(float seconds);
    void Release();

    EventsManager* _eventsManager = nullptr;
    SlotMachineModel* _slotMachineModel = nullptr;
    bool phaseTwo = false;
    bool _blocking = false;
};

// Offers to reopen the machine the player was sent away from.
class WelcomeBackDialog final : public BaseDialog<WelcomeBackDialogData> {
public:
    void OnReconnectClick();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    EventsManager* _eventsManager = nullptr;
};

}  // namespace Quimbel
