#pragma once

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "platform/engine/anim/particles.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

// The bonus link's gift at login: one collect button, and the dialog closes once its coins have
// flown.
class SpecialOfferBonusDialog final : public BaseDialog<SpecialOfferBonusDialogData> {
public:
    Ref<Label> CoinsTextMid;
    Ref<Button> CollectButton;
    ClipRef CollectSound;
    Ref<Object> CollectParticles;  // inactive until the gift is collected; stops by itself

    void OnCollectClick();

protected:
    void Start() override;
    void Update() override;

private:
    void OnRequestSuccess(bool);

    Ref<Particles> particlesSystem;
    bool collecting = false;
};

}  // namespace Quimbel
