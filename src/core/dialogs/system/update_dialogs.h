#pragma once

#include <string>

#include "core/base/base_behaviour.h"
#include "core/dialogs/base_dialog.h"
#include "platform/engine/anim/animator.h"

namespace Quimbel {

class ISystemBridge;

// The store's page of the game, where an update is installed.
std::string StoreListingAddress();

// This version can no longer play: the player must update.
class ForceUpdateDialogData : public BaseDialogData {
public:
    ForceUpdateDialogData();
};

// Stays open: it has no way out but the store.
class ForceUpdateDialog final : public BaseDialog<ForceUpdateDialogData> {
public:
    void OpenStoreUpdate();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    ISystemBridge* _system = nullptr;
};

// The lobby's banner for an optional update. Its animator goes from hidden to its intro when the
// integer "soft" becomes 1; the intro calls PlayRichAnim at its peak.
class SoftUpdate final : public BaseBehaviour {
public:
    // Set by the banner's builder.
    Ref<Animator> richSpineAnim;  // plays its clip "animation" once
    Ref<Object> fireworksParticle;

    void OpenStoreUpdate();
    void StartIntroAnim();
    void PlayRichAnim();

protected:
    void Inject(Injector& injector) override;

private:
    ISystemBridge* _system = nullptr;
};

}  // namespace Quimbel
